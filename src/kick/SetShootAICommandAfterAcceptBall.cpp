/*
 * Installs a header for TOP and a ground shot for the other bands, MIDDLE and HIGH included, after
 * storing player, facing and touch point.
 */
#include "kick/SetShootAICommandAfterAcceptBall.h"

#include "ai/shot/ShootLowAI.h"
#include "ai/shot/ShootTopAI.h"
#include "core/APlayer.h"

void SetShootAICommandAfterAcceptBall::excute(APlayer& player) {
    _player = &player;
    startForward = player.transform()->forward();
    touchPoint = getTouchPoint(player);
    if (touchPoint == TouchPoint::TOP)
        player.setAI<ShootTopAI>()->init();
    else
        player.setAI<ShootLowAI>()->init();
}
