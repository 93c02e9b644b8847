#include "ai/field/EnemeyPlayerAI.h"

#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/StateUtil.h"
#include "core/KickSession.h"

void EnemeyPlayerAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    const KickSession* session = KickSession::instance();
    if (!session || session->isWin() || session->isLose()) return;
    const float dis = StateUtil::flatDis(ballTrans->position(), myTrans->position());
    if (session->isDribble && dis <= DRIBBLE_RANGE) {
        StateUtil::install<DefendDribbleAI>(*player);
    } else if (session->playShootingAni && dis <= SHOT_RANGE) {
        StateUtil::install<DefendShootAI>(*player);
    }
}
