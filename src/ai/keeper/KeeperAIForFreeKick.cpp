/*
 * Holds the keeper back after a free kick for a wait drawn once for each shot, then defers to
 * KeeperAI's own check and, when that gives false, tests for an early reflex save until isChecked
 * is set.
 */
#include "ai/keeper/KeeperAIForFreeKick.h"

#include "ai/keeper/KeeperUrgentSaveAI.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "levelgen/DifficultyUtil.h"

using engine::Mathf;

float KeeperAIForFreeKick::freeKickWait(float reactTime, float freeKickReactTime, float touchPointX) {
    return 1.5f * reactTime + freeKickReactTime + Mathf::Lerp(0, 0.4f, Mathf::Abs(touchPointX));
}

bool KeeperAIForFreeKick::checkNeedReact() {
    const KickSession* s = session();
    // Drawn once for each shot's wait, so the wait has the spread of its two draws.
    if (_waitShot != s->shootedNum) {
        _waitShot = s->shootedNum;
        _wait = freeKickWait(DifficultyUtil::getKeeperReactTime(),
                             DifficultyUtil::getKeeperFreeKickReactTime(), s->touchPoint.x);
    }
    if (sinceShot() < _wait || KeeperAI::checkNeedReact()) return true;
    if (isChecked) return false;
    if (checkEarlyUrgentSave()) return true;
    isChecked = true;
    return false;
}

bool KeeperAIForFreeKick::checkEarlyUrgentSave() {
    const BallDropPoint& c = getGoodCollidePoint(false);
    const float d = MatchHelper::getNoYVec(c.pos - myPos()).magnitude();
    const float fatal = predict ? MatchHelper::fatalShoot(*ballRig, *predict) : 0.0f;
    // The crossing must be over 3 m away and under 0.5 s off, and either be fatal or ask for more
    // than 1.5 times his jump speed: 4 m in 0.4 s asks for 10 m/s, above the 6 that a maxJumpSpd
    // of 4 allows.
    if (!(d > 3 && c.reachTime < 0.5f && (fatal > 0.5f || d / c.reachTime > 1.5f * keeper->maxJumpSpd) &&
          _ballVelMagNoY > 13))
        return false;
    auto* save = setAI<KeeperUrgentSaveAI>();
    save->targetPoint = c;
    save->init();
    return true;
}
