/*
 * Sets up a side pass on the cell grid, mirrored left to right by the camera side. The ball is
 * drawn wide on one flank, then the team-mates across from it, then a marker for each of them, a
 * last defender and finally fillers up to enemeyNum. Every later draw uses apart to keep clear of
 * players already in friendGrids and enemeyGrids, so the order of the steps matters.
 */
#include "levelgen/PlayerPosForSidePass.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

PlayerPosForSidePass::PlayerPosForSidePass(int friendNum_, int enemeyNum_, KickLevelData& data,
                                           int difficulty_, bool isFreeKick_)
    : FormationGenerator(grids, -0.75f, 0.75f, 0.1f, 0.8f),
      enemeyNum(enemeyNum_),
      difficulty(difficulty_),
      isFreeKick(isFreeKick_) {
    friendNum = friendNum_;
    isLeftCam = data.camType == CamType::LEFT_SIDE_PASS;
    // Any camera other than LEFT_SIDE_PASS gets the right-hand layout.
    isRightCam = !isLeftCam;
    chooseBall();
    placeFriends();
    placeEnemeys(data);
    writeResult(data);
}

// Does not look at the ball, so callers that need room around it test that distance themselves.
bool PlayerPosForSidePass::apart(const PosGrid& c) const {
    auto far = [&](const PosGrid& other) { return getDis(c, other) >= 5; };
    return allOf(friendGrids, far) && allOf(enemeyGrids, far);
}

bool PlayerPosForSidePass::inArea(const PosGrid& c) const {
    const bool across =
        isLeftCam ? (c.pos.x > -0.35f && c.pos.x < 0.85f) : (c.pos.x > -0.85f && c.pos.x < 0.35f);
    return across && c.pos.z > 0.1f && c.pos.z < 0.65f;
}

void PlayerPosForSidePass::chooseBall() {
    placeBall(cells([&](const PosGrid& c) {
        const bool wide =
            isLeftCam ? (c.pos.x > -0.7f && c.pos.x < -0.45f) : (c.pos.x > 0.45f && c.pos.x < 0.7f);
        return wide && c.pos.z > 0.55f && c.pos.z < 0.85f;
    }));
}

void PlayerPosForSidePass::placeFriends() {
    const PosGrid& ball = *bGrid;
    Cells list = cells([&](const PosGrid& c) {
        const bool across =
            isLeftCam ? (c.pos.x > 0.35f && c.pos.x < 0.75f) : (c.pos.x > -0.75f && c.pos.x < -0.35f);
        return across && c.pos.z > 0.15f && c.pos.z < 0.43f;
    });
    for (int i = 0; i < friendNum; ++i) {
        list = filter(list, [&](const PosGrid& c) { return apart(c); });
        // The wider list replaces the narrow one for the remaining team-mates too. If it is empty
        // as well, nobody is added on this pass.
        if (list.empty()) list = cells([&](const PosGrid& c) { return getDis(c, ball) > 8 && apart(c); });
        if (PosGrid* cell = draw(list)) friendGrids.push_back(cell);
    }
}

void PlayerPosForSidePass::placeEnemeys(KickLevelData& data) {
    const PosGrid& ball = *bGrid;
    auto areaApart = [&] { return cells([&](const PosGrid& c) { return inArea(c) && apart(c); }); };
    auto placeFrom = [&](const Cells& role) {
        if (PosGrid* cell = draw(role.empty() ? areaApart() : role)) enemeyGrids.push_back(cell);
    };

    for (const PosGrid* mate : friendGrids) {
        placeFrom(cells([&](const PosGrid& c) {
            if (!inArea(c) || !apart(c)) return false;
            // The marker stands on the ball's side of his man and 1 to 6 rows farther from the
            // goal, which puts him towards the incoming pass.
            if (isLeftCam ? c.x >= mate->x : c.x <= mate->x) return false;
            const int behind = c.z - mate->z;
            return std::abs(c.x - mate->x) < numW * 0.5f && behind >= 1 && behind <= 6;
        }));
    }

    // Depth is compared in the turned camera frame, where z grows towards the goal, so the last
    // defender ends at least 0.5 goalward of every team-mate when such a cell exists.
    float deepestMate = -std::numeric_limits<float>::infinity();
    for (PosGrid* mate : friendGrids)
        deepestMate = std::max(deepestMate, mate->worldPos(data.camType).z);
    // The last defender keeps the same berth from the ball as from the players: on the ball's side of
    // the turned frame he could otherwise be drawn onto the ball, on top of the kicker.
    placeFrom(cells([&](PosGrid& c) {
        if (!apart(c) || getDis(c, ball) < 5 || static_cast<float>(std::abs(c.x - ball.x)) > numW / 1.5f)
            return false;
        return friendGrids.empty() || c.worldPos(data.camType).z >= deepestMate + 0.5f;
    }));

    // Markers and the last defender count towards the total: two of the former and enemeyNum 4
    // leave one filler. Zero or less skips the loop.
    const int rest = enemeyNum - static_cast<int>(enemeyGrids.size());
    for (int n = 0; n < rest; ++n) {
        if (PosGrid* cell = draw(
                cells([&](const PosGrid& c) { return getDis(c, ball) > 8 && apart(c) && c.z - ball.z < 4; })))
            enemeyGrids.push_back(cell);
    }
}
