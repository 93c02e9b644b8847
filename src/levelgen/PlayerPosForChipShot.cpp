/*
 * Builds the formation from ball to team-mates to opponents, all within the constructor, and
 * writes it to the kick data. Team-mate cells follow the same test as the plain one-on-one. The
 * opponents' roles depend on their index and on whether a team-mate could be placed.
 */
#include "levelgen/PlayerPosForChipShot.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "levelgen/OneOnOneRules.h"

PlayerPosForChipShot::PlayerPosForChipShot(int friendNum_, int enemeyNum, KickLevelData& data)
    : FormationGenerator(grids, -0.75f, 0.75f, 0.1f, 0.8f) {
    friendNum = friendNum_;
    readCameraSide(data);
    chooseBall(data);
    placeFriends();
    placeEnemeys(enemeyNum);
    writeResult(data);
}

void PlayerPosForChipShot::chooseBall(const KickLevelData& data) {
    // The forward camera allows a ball nearer the goal than the other cameras do.
    const float ballMinZ = data.camType == CamType::FORWARD ? 0.45f : 0.55f;
    placeBall(cells([&](const PosGrid& c) {
        if (std::abs(c.pos.x) > 0.7f || c.pos.z <= ballMinZ || c.pos.z > 0.75f) return false;
        // The side bands overlap around the centre: x from -0.15 to 0.15 suits either camera.
        if (isLeftCam && c.pos.x > 0.15f) return false;
        if (isRightCam && c.pos.x < -0.15f) return false;
        return true;
    }));
}

void PlayerPosForChipShot::placeFriends() {
    for (int i = 0; i < friendNum; ++i) {
        placeFriend(cells([&](const PosGrid& c) { return isChipShotFriendCell(c, i, *this); }));
    }
}

void PlayerPosForChipShot::placeEnemeys(int enemeyNum) {
    const PosGrid& ball = *bGrid;
    for (int n = 0; n < enemeyNum; ++n) {
        const Cells base = cells([&](const PosGrid& c) {
            // An opponent may be behind the ball by less than a quarter of the rows. Integer
            // division applies: with 26 rows the limit is 6, so at most 5 rows behind.
            return isSpaced(c, *this) && c.z - ball.z < numH / 4 && c.z >= 1 && getDis(c, ball) > 5;
        });
        Cells role;
        if (n == 0 && hasFriend()) {
            const PosGrid& mate0 = *friendGrids[0];
            const int low = mateLowRow();
            // With low at 14, this keeps rows 11 to 14, at 6 to 11 cells from the first team-mate.
            role = filter(base, [&](const PosGrid& c) {
                const float d = getDis(c, mate0);
                return c.z <= low && c.z >= low - 3 && d >= 6 && d <= 11;
            });
        } else if (n == 0) {
            role = filter(base, [&](const PosGrid& c) { return isFlankAwayFromBall(c, ball); });
        } else if (n == 2) {
            // Stands between ball and goal: for a ball on row 18, rows 9 to 13 and at most five
            // columns aside.
            role = filter(base, [&](const PosGrid& c) {
                const int ahead = ball.z - c.z;
                return ahead >= 5 && ahead <= 9 && std::abs(c.x - ball.x) < 6;
            });
        } else if (n >= 3 && !coverUsed_ && static_cast<int>(friendGrids.size()) >= enemeyNum) {
            // Set even if the filter finds nothing, so the role is tried once per formation. It
            // needs at least as many team-mates placed as opponents requested.
            coverUsed_ = true;
            const int high = mateHighRow();
            role = filter(base, [&](const PosGrid& c) { return c.z <= high; });
        }
        placeEnemey(role, base);
    }
}
