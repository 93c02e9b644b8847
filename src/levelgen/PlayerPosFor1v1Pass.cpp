/*
 * Sets the ball out wide, a team-mate across the field and defenders around him, in that order,
 * since each step reads the cells chosen before it. The defender roles come from the shared base
 * class, and all four are used.
 */
#include "levelgen/PlayerPosFor1v1Pass.h"

#include <cstdlib>

#include "engine/core/Log.h"

PlayerPosFor1v1Pass::PlayerPosFor1v1Pass(int friendNum_, int enemeyNum, KickLevelData& data)
    : OneOnOnePassFormation(grids, -0.75f, 0.75f, 0.1f, 0.8f) {
    friendNum = friendNum_;
    readCameraSide(data);
    chooseBall(data);
    placeFriends();
    placePassEnemeys(enemeyNum, 4);
    writeResult(data);
}

void PlayerPosFor1v1Pass::chooseBall(const KickLevelData& data) {
    // A side camera moves the ball band outwards, from 0.5-0.75 to 0.6-0.85.
    const bool sideCam = data.camType == CamType::LEFT_SIDE || data.camType == CamType::RIGHT_SIDE;
    const float sideMinX = sideCam ? 0.6f : 0.5f;
    const float sideMaxX = sideCam ? 0.85f : 0.75f;
    placeBall(cells([&](const PosGrid& c) {
        if (c.pos.z <= 0.5f || c.pos.z > 0.85f) return false;
        if (isLeftCam) return c.pos.x > -sideMaxX && c.pos.x <= -sideMinX;
        if (isRightCam) return c.pos.x >= sideMinX && c.pos.x < sideMaxX;
        return std::abs(c.pos.x) >= 0.3f && std::abs(c.pos.x) < 0.6f;
    }));
}

void PlayerPosFor1v1Pass::placeFriends() {
    const PosGrid& ball = *bGrid;
    // A ball far from goal needs the team-mate at least two rows ahead; a nearer one lets him
    // stand up to two rows behind. For ball row 15 that means rows 8 to 13, or 8 to 17.
    const int maxRow = ball.pos.z > 0.6f ? ball.z - 2 : ball.z + 2;
    for (int i = 0; i < friendNum; ++i) {
        placeFriend(cells([&](const PosGrid& c) {
            if (std::abs(c.pos.x) > 0.7f || c.pos.z <= 0.3f) return false;
            if (c.z > maxRow || c.z < ball.z - 7) return false;
            // Both sides of the ball are covered because a camera that is neither left nor right
            // allows either flank.
            if (ball.pos.x < 0 && c.pos.x < 0.3f) return false;
            if (ball.pos.x > 0 && c.pos.x > -0.3f) return false;
            return getDis(c, ball) >= numW * 0.5f;
        }));
    }
}
