#include "ai/field/FriendPlayerAI.h"

#include "ai/shot/DefendKickBallOutAI.h"
#include "ai/shot/StateUtil.h"
#include "core/KickSession.h"

void FriendPlayerAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    const KickSession* session = KickSession::instance();
    if (!session || session->isLose()) return;
    if ((session->isEnemeyDribble || session->isKickBallOut) &&
        StateUtil::flatDis(ballTrans->position(), myTrans->position()) <= DEFEND_RANGE)
        StateUtil::install<DefendKickBallOutAI>(*player);
}
