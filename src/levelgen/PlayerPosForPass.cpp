/*
 * Lays out a passing kick on the cell grid, with the difficulty shifting the ball, the team-mates
 * and the defenders' blocking points. The ball comes first and sets offsetZ, which then moves the
 * team-mates' zone. Once placed, the team-mates are sorted by distance from the ball, and the
 * defenders' roles rely on that order through friendGrids[0] and friendGrids[1]. Each defender
 * takes the next role that applies, with the general list of open cells as his fallback.
 */
#include "levelgen/PlayerPosForPass.h"

#include <algorithm>
#include <cstdlib>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "levelgen/LevelRandom.h"

using engine::Mathf;

namespace {

// Nearest depth allowed for the ball, as a ratio that grows away from the goal. Difficulties other
// than 1 and 3 share the middle value.
float ballDepth(int difficulty) {
    switch (difficulty) {
        case 1:
            return 0.6f;
        case 3:
            return 0.7f;
        default:
            return 0.65f;
    }
}

struct Zone {
    float lo;
    float hi;
};

// The team-mates' zone in depth before the ball's offset: nearer the goal when harder.
Zone friendZone(int difficulty) {
    switch (difficulty) {
        case 1:
            return {0.42f, 0.5f};
        case 2:
            return {0.32f, 0.45f};
        case 3:
            return {0.2f, 0.34f};
        default:
            return {0.3f, 0.6f};
    }
}

}  // namespace

PlayerPosForPass::PlayerPosForPass(int friendNum_, int enemeyNum_, KickLevelData& data, int difficulty_)
    : FormationGenerator(grids, -0.85f, 0.85f, 0.15f, 0.8f), enemeyNum(enemeyNum_), difficulty(difficulty_) {
    friendNum = friendNum_;
    chooseBall();
    placeFriends();
    placeEnemeys();
    writeResult(data);
}

void PlayerPosForPass::chooseBall() {
    const float d = ballDepth(difficulty);
    // The shift is 0.1 at difficulty 1, 0.05 at 2 and 0 at 3. It moves the team-mates' zone by as
    // much as the ball's depth falls short of 0.7, so difficulty 1 turns 0.42 to 0.5 into 0.32 to
    // 0.4.
    offsetZ = 0.7f - d;
    placeBall(cells(
        [&](const PosGrid& c) { return c.pos.z >= d && c.pos.z <= d + 0.15f && std::abs(c.pos.x) <= 0.6f; }));
}

// Accepts cells level with the ball or ahead of it, well to one side and at a passing distance.
// With numW 40 and numH 30 that means more than 12 columns across and a distance of 9 to 27. The
// index matters only for the first draw, which must not share the ball's half.
bool PlayerPosForPass::farEnoughFromBall(const PosGrid& c, int i) const {
    const PosGrid& ball = *bGrid;
    if (c.z > ball.z) return false;
    if (i == 0 && ((c.pos.x > 0 && ball.pos.x > 0) || (c.pos.x < 0 && ball.pos.x < 0))) return false;
    if (static_cast<float>(std::abs(c.x - ball.x)) <= numW * 0.3f) return false;
    const float d = getDis(c, ball);
    return d >= numH * 0.3f && d <= numH * 0.9f;
}

void PlayerPosForPass::placeFriends() {
    const Zone zone = friendZone(difficulty);
    const float lo = zone.lo - offsetZ;
    const float hi = zone.hi - offsetZ;
    for (int i = 0; i < friendNum; ++i) {
        auto apart = [&](const PosGrid& c) {
            return allOf(friendGrids, [&](const PosGrid& m) { return getDis(c, m) > 8; });
        };
        PosGrid* cell = draw(cells([&](const PosGrid& c) {
            if (c.pos.z < lo || c.pos.z > hi) return false;
            if (friendNum == 1 && std::abs(c.pos.x) > 0.6f) return false;
            return farEnoughFromBall(c, i) && apart(c);
        }));
        // The second try drops the depth zone and the lone team-mate's width limit but keeps the
        // spacing. If that fails as well he is left out, so later code must go by
        // friendGrids.size() and not friendNum.
        if (!cell) cell = draw(cells([&](const PosGrid& c) { return farEnoughFromBall(c, i) && apart(c); }));
        if (cell) friendGrids.push_back(cell);
    }
    // The farthest team-mate is the one the defenders guard first.
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [&](const PosGrid* a, const PosGrid* b) {
        return getDis(*a, *bGrid) > getDis(*b, *bGrid);
    });
}

FormationGenerator::Cells PlayerPosForPass::passBlockCells(const Cells& base, const PosGrid& mate) const {
    const PosGrid& ball = *bGrid;
    // The lane runs from the team-mate at 0 to the ball at 1, so a smaller value blocks closer to
    // the receiver: 0.5, 0.425 and 0.35 for difficulties 1 to 3. At 3, with columns 30 for the
    // mate and 10 for the ball, t of 0.35 gives column 23 and accepts columns 19 to 27.
    const float tBase = Mathf::Lerp(0.5f, 0.35f, static_cast<float>(difficulty - 1) * 0.5f);
    return filter(base, [&](const PosGrid& c) {
        // A fresh point on the lane for every cell tested.
        const float t = std::max(tBase + randomBetween(-0.2f, 0.1f), 0.3f);
        const int px =
            Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(mate.x), static_cast<float>(ball.x), t));
        const int pz =
            Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(mate.z), static_cast<float>(ball.z), t));
        return std::abs(c.z - pz) < 3 && std::abs(c.x - px) < 5;
    });
}

// Balances the defence by choosing the side of the ball that has no defender yet. With both sides
// held it takes the half of the view opposite the first defender; with none placed, or only one on
// the right, it goes left.
FormationGenerator::Cells PlayerPosForPass::sideCells(const Cells& base) const {
    const PosGrid& ball = *bGrid;
    const PosGrid* left = nullptr;
    const PosGrid* right = nullptr;
    for (const PosGrid* e : enemeyGrids) {
        if (!left && e->x < ball.x) left = e;
        if (!right && e->x > ball.x) right = e;
    }
    const PosGrid* first = enemeyGrids.empty() ? nullptr : enemeyGrids.front();
    return filter(base, [&](const PosGrid& c) {
        if (ball.z - c.z <= 3) return false;
        if (left && right) return first->pos.x <= 0 ? c.pos.x > 0 : c.pos.x <= 0;
        if (left) return c.x > ball.x;
        return c.x < ball.x;
    });
}

void PlayerPosForPass::placeEnemeys() {
    const PosGrid& ball = *bGrid;
    enum Role { BLOCK_FIRST, BLOCK_SECOND, NEAR_BALL, SIDE, DONE };
    int next = BLOCK_FIRST;
    for (int n = 0; n < enemeyNum; ++n) {
        const Cells base = cells([&](const PosGrid& c) {
            if (c.z >= ball.z + 3) return false;
            float nearest = getDis(c, ball);
            if (nearest < 5) return false;
            for (const PosGrid* m : friendGrids) {
                const float d = getDis(c, *m);
                if (d <= 5) return false;
                nearest = std::min(nearest, d);
            }
            // Keeps defenders in play: the ball or some team-mate must lie within 0.8 of the
            // grid's width.
            if (nearest > numW * 0.8f) return false;
            return allOf(enemeyGrids, [&](const PosGrid& e) { return getDis(c, e) > 5; });
        });
        // Roles that guard a team-mate do not apply without one; difficulty 1 never blocks a lane.
        if (next == BLOCK_FIRST && (difficulty < 2 || friendGrids.empty())) next = BLOCK_SECOND;
        // These checks run in order so that one pass can skip several roles. At difficulty 2 with
        // one team-mate the defenders get BLOCK_FIRST, NEAR_BALL and SIDE; at difficulty 1 they
        // start with NEAR_BALL.
        if (next == BLOCK_SECOND && (difficulty < 2 || friendGrids.size() < 2)) next = NEAR_BALL;
        if (next == NEAR_BALL && friendGrids.empty()) next = SIDE;
        Cells role;
        switch (next) {
            case BLOCK_FIRST:
                role = passBlockCells(base, *friendGrids[0]);
                break;
            case BLOCK_SECOND:
                role = passBlockCells(base, *friendGrids[1]);
                break;
            case NEAR_BALL: {
                const PosGrid& mate0 = *friendGrids[0];
                const engine::Vector2 toMate{static_cast<float>(mate0.x - ball.x),
                                             static_cast<float>(mate0.z - ball.z)};
                // At difficulty 1 the presser stays at least 20 degrees off the line to the
                // farthest team-mate, which leaves that lane open.
                const float minAngle = difficulty == 1 ? 20.0f : 0.0f;
                role = filter(base, [&](const PosGrid& c) {
                    const engine::Vector2 toCell{static_cast<float>(c.x - ball.x),
                                                 static_cast<float>(c.z - ball.z)};
                    const float angle = engine::Vector2::Angle(toMate, toCell);
                    return angle <= 65 && angle >= minAngle && getDis(c, ball) <= 8;
                });
                break;
            }
            case SIDE:
                role = sideCells(base);
                break;
            default:
                break;
        }
        // After SIDE the state stays at DONE, where the role list is empty and further defenders
        // come from base.
        if (next != DONE) ++next;
        placeEnemey(role, base);
    }
}
