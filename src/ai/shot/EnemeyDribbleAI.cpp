/*
 * Runs the shared dribble for the side that won the ball. opponents() supplies the user's players,
 * setDribbleDir() looks for a way between them, and OnReachBall() uses that direction to choose
 * between another touch and KickBallOutAI. init() raises two session flags, of which only
 * isEnemeyDribble is lowered here at the end.
 */
#include "ai/shot/EnemeyDribbleAI.h"

#include "ai/shot/DribblePlanner.h"
#include "ai/shot/KickBallOutAI.h"
#include "ai/shot/StateUtil.h"
#include "controls/DribbleDirFinderForEnemey.h"
#include "controls/DribbleUtil.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"

using engine::Vector3;

namespace {

const std::vector<engine::Ref<engine::GameObject>>& noPlayers() {
    // Static because opponents() returns a reference, which must outlive the call.
    static const std::vector<engine::Ref<engine::GameObject>> none;
    return none;
}

}  // namespace

void EnemeyDribbleAI::init() {
    // Set ahead of the base init() so that the dribble starts with this time.
    duration = 0.6f;
    DribbleAI::init();
    if (KickSession* s = KickSession::instance()) {
        s->setWillLose(true);
        s->isEnemeyDribble = true;
    }
}

const std::vector<engine::Ref<engine::GameObject>>& EnemeyDribbleAI::opponents() const {
    const KickSession* s = KickSession::instance();
    return s ? s->teamMates : noPlayers();
}

void EnemeyDribbleAI::setDribbleDir() {
    DribbleDirFinderForEnemey finder;
    const std::vector<Vector3> dirs =
        finder.find(*myTrans, GameConfig::doorPos, opponents(), 5, 90, StateUtil::flat(myTrans->forward()));
    dribbleDir = dirs.empty() ? Vector3::back : StateUtil::flat(dirs.front()).normalized();
}

void EnemeyDribbleAI::OnReachBall() {
    if (_replaced || !player) return;
    setDribbleDir();
    if (DribblePlanner::enemeyTouchesAgain(DribbleUtil::enemeyNeedDribble(*player), dribbledNum(), dribbleDir,
                                           StateUtil::flat(myTrans->forward()))) {
        nextDribble();
        return;
    }
    useBodyPhysics(true);
    if (ball) {
        ball->resetKinematic();
        ball->setOnlyCollideGround(false);
    }
    // The ball gets its physics back before it is rolled on, and the clearing state goes in last
    // because it replaces this one.
    rollOn(KEEP_ROLLING);
    if (KickSession* s = KickSession::instance()) s->isEnemeyDribble = false;
    auto* out = player->setAI<KickBallOutAI>();
    out->isRunning = true;
    out->init();
}
