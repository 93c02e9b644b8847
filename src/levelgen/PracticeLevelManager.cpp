/*
 * Draws one random practice kick and keeps it, so repeated calls return the same data until
 * reset() is called. The kick type is chosen first because it decides the shot and keeper
 * settings, then the camera, which decides the ball's side.
 */
#include "levelgen/PracticeLevelManager.h"

#include <vector>

#include "levelgen/LevelRandom.h"

KickLevelData* PracticeLevelManager::getData() {
    // Callers get a pointer into the static storage, so edits persist between calls and the
    // pointer must not be used after reset().
    if (data) return &*data;
    KickLevelData d;
    d.kickType = randomEntry(std::vector<KickType>{KickType::NORMAL, KickType::FREEKICK,
                                                   KickType::FREEKICKCOP, KickType::PENALTY});
    switch (d.kickType) {
        case KickType::NORMAL:
            d.shootType =
                randomEntry(std::vector<ShootType>{ShootType::FREE_KICK, ShootType::WAIT_BALL_TO_SHOOT,
                                                   ShootType::RUN_TO_BALL_TO_ACCEPT, ShootType::DRIBBLE});
            d.keeperDis = randomBetween(0.6f, 4.5f);
            break;
        case KickType::FREEKICK:
        case KickType::FREEKICKCOP:
            d.shootType =
                d.kickType == KickType::FREEKICK ? ShootType::FREE_KICK : ShootType::RUN_TO_BALL_TO_ACCEPT;
            d.playerWallNum = -1;
            d.keeperDis = randomBetween(0.6f, 1.5f);
            break;
        default:
            d.shootType = ShootType::FREE_KICK;
            break;
    }
    d.haveKeeper = true;
    d.camType = randomEntry(std::vector<CamType>{CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE});
    // The ball lies on the camera's side: 0.2 to 0.6 for right, the negatives for left. The middle
    // forward view allows the full -0.6 to 0.6.
    float x = 0;
    if (d.camType == CamType::RIGHT_SIDE) {
        x = randomBetween(0.2f, 0.6f);
    } else if (d.camType == CamType::LEFT_SIDE) {
        x = randomBetween(-0.6f, -0.2f);
    } else {
        const int side = randomWhole(0, 2);
        d.forwardCamType =
            side == 2 ? ForwardCamType::RIGHT : (side == 1 ? ForwardCamType::LEFT : ForwardCamType::MIDDLE);
        x = side == 2 ? randomBetween(0.2f, 0.6f)
                      : (side == 1 ? randomBetween(-0.6f, -0.2f) : randomBetween(-0.6f, 0.6f));
    }
    // Runs after the camera draw so that a penalty ends with the middle forward view whatever was
    // drawn.
    if (d.kickType == KickType::PENALTY) {
        d.camType = CamType::FORWARD;
        d.forwardCamType = ForwardCamType::MIDDLE;
    }
    d.ballPos = {x, 0, randomBetween(0.35f, 0.58f)};
    data = std::move(d);
    return &*data;
}
