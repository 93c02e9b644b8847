/*
 * Builds the formation in its constructor and writes it into the kick data. The ball is placed
 * first, then team-mates, then opponents, because each step measures distances to what stands
 * already. friendNum is set before any placement because isChipShotFriendCell reads it.
 */
#include "levelgen/PlayerPosFor1v1.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "levelgen/OneOnOneRules.h"

PlayerPosFor1v1::PlayerPosFor1v1(int friendNum_, int enemeyNum, KickLevelData& data)
    : FormationGenerator(grids, -0.75f, 0.75f, 0.1f, 0.8f) {
    friendNum = friendNum_;
    readCameraSide(data);
    chooseBall();
    placeFriends();
    placeEnemeys(enemeyNum);
    writeResult(data);
}

void PlayerPosFor1v1::chooseBall() {
    placeBall(cells([&](const PosGrid& c) {
        if (c.pos.z <= 0.55f || c.pos.z > 0.75f) return false;
        // Only the left camera puts the ball left of centre; every other camera uses the right
        // band.
        if (isLeftCam) return c.pos.x > -0.35f && c.pos.x <= -0.01f;
        return c.pos.x >= 0.01f && c.pos.x < 0.35f;
    }));
}

void PlayerPosFor1v1::placeFriends() {
    for (int i = 0; i < friendNum; ++i) {
        placeFriend(cells([&](const PosGrid& c) { return isChipShotFriendCell(c, i, *this); }));
    }
}

void PlayerPosFor1v1::placeEnemeys(int enemeyNum) {
    const PosGrid& ball = *bGrid;
    for (int n = 0; n < enemeyNum; ++n) {
        const Cells base = cells([&](const PosGrid& c) {
            // Opponents may stand up to two rows ahead of the ball, but not in its own column
            // there, which keeps the kicker's straight run open.
            return c.z >= ball.z - 2 && isSpaced(c, *this) && c.z - ball.z < numH / 2 && c.z >= 1 &&
                   !(c.z < ball.z && c.x == ball.x) && getDis(c, ball) > 2;
        });
        Cells role;
        if (n == 0) {
            role = filter(base, [&](const PosGrid& c) { return isFlankAwayFromBall(c, ball); });
        } else if (n == 1) {
            // Level with the ball or one row ahead, and well to the side: on a grid of 12 columns,
            // at least 4 away.
            role = filter(base, [&](const PosGrid& c) {
                return c.z <= ball.z && c.z >= ball.z - 1 &&
                       static_cast<float>(std::abs(c.x - ball.x)) >= static_cast<float>(numW) / 3.0f;
            });
        } else if (n == 2) {
            role = filter(base, [&](const PosGrid& c) { return getDis(c, ball) <= 6 && c.z >= ball.z; });
        }
        placeEnemey(role, base);
    }
}
