/*
 * Picks a side camera at random, puts the ball on that side and looks for a team-mate on the other
 * half, then places defenders around him. The camera choice comes first because the ball band
 * depends on it.
 */
#include "levelgen/PlayerPosFor1v1PassFar.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "levelgen/LevelRandom.h"

PlayerPosFor1v1PassFar::PlayerPosFor1v1PassFar(int friendNum_, int enemeyNum, KickLevelData& data)
    : OneOnOnePassFormation(grids, -0.75f, 0.75f, 0.1f, 0.8f) {
    friendNum = friendNum_;
    // Replaces whatever camera the caller set, and has to be stored before readCameraSide reads
    // it.
    data.camType = randomBelow(0.5f) ? CamType::LEFT_SIDE : CamType::RIGHT_SIDE;
    readCameraSide(data, false);
    chooseBall();
    placeFriends();
    // With three roles, a fourth defender is placed from the base list alone.
    placePassEnemeys(enemeyNum, 3);
    writeResult(data);
}

void PlayerPosFor1v1PassFar::chooseBall() {
    placeBall(cells([&](const PosGrid& c) {
        if (c.pos.z <= 0.5f || c.pos.z > 0.8f) return false;
        if (isLeftCam) return c.pos.x > -0.85f && c.pos.x <= -0.45f;
        if (isRightCam) return c.pos.x >= 0.45f && c.pos.x < 0.85f;
        return std::abs(c.pos.x) >= 0.3f && std::abs(c.pos.x) < 0.6f;
    }));
}

void PlayerPosFor1v1PassFar::placeFriends() {
    const PosGrid& ball = *bGrid;
    for (int i = 0; i < friendNum; ++i) {
        placeFriend(cells([&](const PosGrid& c) {
            if (std::abs(c.pos.x) > 0.7f || c.pos.z <= 0.3f || c.z > ball.z) return false;
            if (ball.pos.x < 0 && c.pos.x < 0) return false;
            if (ball.pos.x > 0 && c.pos.x > 0) return false;
            // Stricter than the half width of the shorter pass: on 11 columns the team-mate is at
            // least 8.8 cells away.
            return getDis(c, ball) >= numW * 0.8f;
        }));
    }
}
