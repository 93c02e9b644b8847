/*
 * Gathers the state of ball, session and player into a ShotDefenceFacts, asks ShotDefenceRules for
 * a decision, and carries it out by installing another state or playing a challenge. update first
 * looks for a reason to leave, a nearby dribble or a settled ball, then tries the defences in a
 * fixed order and stops at the first that acts. Ball contact arrives separately through a handler
 * added in init and ends in onEnemeyTouchedBall. Since most decisions install a different state on
 * the same player, nothing more may be done for this one in that frame.
 */
#include "ai/shot/DefendShootAI.h"

#include "ai/field/EnemeyAcceptBallAI.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/SlideTacleAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/TacleBallAI.h"
#include "ai/shot/TacleBallBackAI.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MovePredict.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;

// Turns one contact into either control or a rebound. The caller owns the hitted flag, which
// limits its state to one handled touch.
void onEnemeyTouchedBall(BaseAI& state, bool& hitted) {
    const KickSession* s = KickSession::instance();
    APlayer* p = state.player.get();
    if (!s || !p || !state.ballTrans || hitted || state.replaced()) return;
    // Contacts during these phases are ignored before hitted is set, so a touch rejected here does
    // not use up the one that may count later.
    if (s->willHolded || s->holded || s->isWin() || s->isLose() || !s->playing() || s->isDribble ||
        s->isAcceptingBall || s->willLose() || s->isKickBallOut || s->playShootingAni)
        return;
    // Set before the new state is installed, so a second contact cannot install another.
    hitted = true;
    ShotDefenceRules::TouchFacts t;
    t.angle = Vector3::Angle(state.myTrans->forward(),
                             StateUtil::flat(state.ballTrans->position() - state.myTrans->position()));
    t.flatBallSpeed = state.ball ? StateUtil::flat(state.ball->ballVel).magnitude() : 0.0f;
    t.sinceShot = engine::Time::time() - s->shootTime;
    t.reactTime = DifficultyUtil::getEnemeyCanTacleBallReactTime();
    t.sinceDoorOrKeeper = engine::Time::time() - s->hitDoorOrKeeperTime;
    if (ShotDefenceRules::controlsBall(t))
        StateUtil::install<EnemeyAcceptBallAI>(*p);
    else
        StateUtil::install<EnemeyHitBallAI>(*p);
}

// The base init runs first, then the settling delay is cut from its default of 1 to 0.4 s and the
// starting direction is remembered for the rules.
void DefendShootAI::init() {
    BaseAI::init();
    initForward = StateUtil::flat(myTrans->forward());
    delay = 0.4f;
    // The handler holds a Ref and tests it when called, because a contact can be reported after
    // this state has gone.
    engine::Ref<DefendShootAI> self(this);
    if (getComponent<EnemeyCollideBallDetector>())
        addCollideBallHandler([self] {
            if (self) self->onHitBallCollider();
        });
    // A man still moving faster than 0.8 is not put into the standing pose yet.
    if (StateUtil::flatSpeed(*this) <= 0.8f && playerAct) playerAct->setDefendStand(true);
    if (playerAct) playerAct->setAniControlBySpeed(true);
}

// Takes back the stance and look target set here, so the next state does not inherit them.
void DefendShootAI::onReplace() {
    BaseAI::onReplace();
    if (playerAct) {
        playerAct->setDefendStand(false);
        playerAct->setLookAtTarget(nullptr);
    }
}

void DefendShootAI::onResume() {
    BaseAI::onResume();
    // He may face another way after the interruption, so the reference direction is taken again.
    initForward = StateUtil::flat(myTrans->forward());
}

// Builds a fresh snapshot on each call, and each check takes its own. Missing objects leave their
// fields at the defaults, except that a missing predictor makes Q the ball's current position.
ShotDefenceFacts DefendShootAI::facts() const {
    ShotDefenceFacts f;
    const KickSession* s = KickSession::instance();
    f.P = myTrans->position();
    f.F = StateUtil::flat(myTrans->forward());
    f.R = StateUtil::flat(myTrans->right());
    f.initForward = initForward;
    f.speed = StateUtil::flatSpeed(*this);
    if (player) f.maxSpd = player->maxSpd;
    if (ballTrans) f.B = ballTrans->position();
    if (ballRig) f.V = ballRig->velocity();
    if (ball) f.ballVel = ball->ballVel;
    f.Q = predict ? predict->estPosOfdot1 : f.B;
    if (s) {
        f.shootDir = StateUtil::flat(s->shootDir);
        f.elapsed = engine::Time::time() - s->shootTime;
        f.playShootingAni = s->playShootingAni;
        f.isAcceptingBall = s->isAcceptingBall;
        f.willLose = s->willLose();
        if (const engine::GameObject* holder = s->HoldingBallTeamMate()) {
            f.hasShooter = true;
            f.shooter = holder->transform()->position();
        }
    }
    return f;
}

void DefendShootAI::update() {
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    const KickSession* s = KickSession::instance();
    if (!s) return;
    // Tested before checkIsDone so that a dribble within 6 is defended rather than watched. A
    // dribble farther off leaves him in this state.
    if (s->isDribble && StateUtil::flatDis(ballTrans->position(), myTrans->position()) < 6) {
        StateUtil::install<DefendDribbleAI>(*player);
        return;
    }
    if (checkIsDone()) return;
    if (playerAct) playerAct->setDefendStand(true);
    // Short-circuit evaluation makes this a priority list. Moving an entry changes which defence
    // wins when several are possible at once.
    if (checkNeedTacleBallBack() || checkNeedSlideTacle() || checkNeedTacleBall() ||
        checkNeedTaclePlayerWhenShoot() || needUrgentAcceptBall() || checkNeedKeepRunning())
        return;
    checkNeedWatchBall();
}

void DefendShootAI::lateUpdate() {
    if (!_replaced) avoidOverlapWithPlayers(0.6f);
}

// Leaves for watching once the ball is ready, the delay has passed and nobody is striking or
// receiving. With a delay of 0.4 and a shot at 10.0 s, 10.3 s is too early and 10.5 s is enough.
bool DefendShootAI::checkIsDone() {
    const KickSession* s = KickSession::instance();
    if (s->isFirstBallReady && engine::Time::time() - s->shootTime > delay && !s->playShootingAni &&
        !s->isAcceptingBall) {
        StateUtil::install<WatchBallAI>(*player);
        return true;
    }
    return false;
}

// Carries out a decision and returns true in each case, so a check's result is simply whether the
// rules gave one.
bool DefendShootAI::act(const ShotDefence& d) {
    switch (d.kind) {
        case ShotDefence::Kind::TACLE_BALL_BACK:
            StateUtil::install<TacleBallBackAI>(*player);
            break;
        case ShotDefence::Kind::SLIDE_TACLE: {
            // The point has to be stored between setAI and init, so that init already finds it.
            // The two cases below with a point keep the same order.
            auto* slide = player->setAI<SlideTacleAI>();
            slide->targetPos = d.point;
            slide->init();
            break;
        }
        case ShotDefence::Kind::TACLE_BALL: {
            auto* tacle = player->setAI<TacleBallAI>();
            tacle->estPos = d.point;
            tacle->init();
            break;
        }
        case ShotDefence::Kind::URGENT_ACCEPT: {
            auto* accept = player->setAI<UrgentAcceptBallAI>();
            accept->estPos = d.point;
            accept->init();
            break;
        }
        case ShotDefence::Kind::ANIMATION:
            playChallenge(*this, d.animation);
            break;
    }
    return true;
}

bool DefendShootAI::checkNeedTacleBallBack() {
    const auto d = ShotDefenceRules::tacleBallBack(facts());
    return d && act(*d);
}

bool DefendShootAI::checkNeedSlideTacle() {
    const auto d = ShotDefenceRules::slideTacle(facts());
    return d && act(*d);
}

bool DefendShootAI::checkNeedTacleBall() {
    // The timing window for this tackle comes from the difficulty setting.
    const auto d = ShotDefenceRules::tacleBall(facts(), DifficultyUtil::getTacleBallTimeInDefendShoot());
    return d && act(*d);
}

// Like the mates' version, but timed from the last shot and cast against the opponents' layer.
bool DefendShootAI::checkNeedTaclePlayerWhenShoot() {
    const ShotDefenceFacts f = facts();
    // A sphere of radius 0.3 is swept up to 10 along the ball's flat velocity, and only the first
    // body met counts. An opponent standing before him takes the hit, and the answer is then
    // false.
    const auto firstHitIsMe = [this, &f] {
        const Vector3 along = StateUtil::flat(f.V);
        if (!engine::Physics::SphereCast(f.B, 0.3f, along, hitInfo, 10, Layers::maskOf(Layers::ENEMEY)))
            return false;
        return hitInfo.gameObject() == gameObject();
    };
    const auto c =
        ShotDefenceRules::taclePlayerWhenShoot(f, firstHitIsMe, [] { return engine::Random::value(); });
    if (!c) return false;
    playChallenge(*this, *c);
    return true;
}

bool DefendShootAI::needUrgentAcceptBall() {
    const ShotDefenceFacts f = facts();
    // Looks 1.5 ahead of the ball along its flat velocity for an opponent already in its way.
    const auto blocked = [&f] {
        return engine::Physics::Raycast(f.B, StateUtil::flat(f.V), 1.5f, Layers::maskOf(Layers::ENEMEY));
    };
    const auto d = ShotDefenceRules::urgentAcceptBall(f, delay, blocked);
    return d && act(*d);
}

// During the shooting animation, sends the nearest opponent at the ball at full speed unless he
// already stands close on the goal side.
bool DefendShootAI::checkNeedKeepRunning() {
    const KickSession* s = KickSession::instance();
    if (!s->playShootingAni) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    const int place = status ? status->getNearBallEnemeyOrder(gameObject()) : -1;
    // Only places above 0 are turned away, so the -1 used when there is no status object lets him
    // run.
    if (place > 0) return false;
    const Vector3 p = myTrans->position();
    const Vector3 b = ballTrans->position();
    const engine::GameObject* holder = s->HoldingBallTeamMate();
    const float n = holder ? Vector3::Distance(holder->transform()->position(), p) : StateUtil::flatDis(b, p);
    // The angle is taken at the ball, between him and the goal. At 0.8 away and 30 degrees he is
    // goal-side and holds; at 0.8 and 120 degrees he is behind the ball and keeps running.
    const float g = Vector3::Angle(p - b, GameConfig::doorPos - b);
    if (n <= 1 && g <= 80) return false;
    if (playerAct) playerAct->setDefendStand(false);
    if (moveComp) moveComp->moveUpdate(b, player->maxSpd, 0.5f, ArriveMoveEnum::PRE_DECELERATE);
    return true;
}

void DefendShootAI::checkNeedWatchBall() {
    if (StateUtil::flatSpeed(*this) > 0.8f) {
        // Undoes the stance that update set earlier in this frame, so he is not shown standing
        // while still moving fast.
        if (playerAct) playerAct->setDefendStand(false);
        return;
    }
    if (moveComp && myRig && !myRig->isKinematic()) moveComp->stopMoveNow();
    if (!playerAct) return;
    const Vector3 toBall = StateUtil::flat(ballTrans->position() - myTrans->position());
    // The stance is kept only for a ball no higher than he is tall and within 70 degrees of his
    // facing, yet he goes on looking at it either way.
    playerAct->setDefendStand(ballTrans->position().y <= player->playerTall &&
                              Vector3::Angle(myTrans->forward(), toBall) < 70);
    playerAct->setLookAtTarget(ballTrans.get());
}

void DefendShootAI::onHitBallCollider() {
    onEnemeyTouchedBall(*this, _hitted);
}
