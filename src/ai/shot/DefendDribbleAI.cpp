/*
 * Runs an opponent's defending while the other side dribbles. Each update gathers one set of
 * facts, passes it through an ordered chain of checks and stops at the first that acts;
 * DefenceRules makes the choices, and this class turns them into velocity, animation flags or a
 * new state. A challenge or the end of the dribble replaces this state, so nothing after it in the
 * chain may run. Between frames it keeps the walking answer, the 1v1 blend and the velocity from
 * the moment the dribble ended. lateUpdate then separates bodies and turns the head.
 */
#include "ai/shot/DefendDribbleAI.h"

#include "ai/field/EnemeyKeeperRunningAfterShootAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/DribbleBallToShootAI.h"
#include "ai/shot/SlideTacleMakeStagger.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/WatchBallAI.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/RandomWatchBall.h"
#include "core/Randomor.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

int placeOf(const engine::GameObject* player) {
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // -1 stands for no status object or a player not listed, so tests such as <= 1 let it through.
    return status ? status->getNearBallEnemeyOrder(player) : -1;
}

}  // namespace

void playChallenge(BaseAI& state, const Challenge& c) {
    APlayer* p = state.player.get();
    if (!p) return;
    // He is turned and everything needed from the old state is read before setAI replaces it.
    if (c.facing && state.myTrans) StateUtil::face(*state.myTrans, *c.facing);
    auto* ani = p->setAI<PlayerPlayAniAI>();
    // Name and watchBall are set before init, which starts the state with them.
    ani->aniName = c.name;
    ani->watchBall = c.watchBall;
    ani->init();
    if (c.stagger) p->gameObject()->addComponent<SlideTacleMakeStagger>()->aniName = c.name;
}

void DefendDribbleAI::start() {
    BaseAI::start();
    gameObject()->addComponent<RandomWatchBall>();
}

void DefendDribbleAI::init() {
    BaseAI::init();
    const Vector3 p = myTrans->position();
    // The delay comes from a generator built from his position, not a shared one; it holds back
    // only the one-on-one chase.
    Randomor rng(p.x + p.z);
    reactTime = rng.Range(0.0f, 0.2f);
    _startTime = engine::Time::time();
    // A kinematic body would ignore the braking and walking here, since those steps skip it.
    if (myRig) myRig->setIsKinematic(false);
    if (player && player->ani) player->ani->setPaused(false);
    // Only someone near the ball and almost still takes the stance at once; a running player keeps
    // his momentum.
    if (placeOf(gameObject()) <= 1 && StateUtil::flatSpeed(*this) <= 0.5f) {
        if (moveComp) moveComp->stopMoveNow();
        if (playerAct) playerAct->setDefendStand(true);
    }
    if (playerAct && ballTrans) playerAct->setLookAtTarget(ballTrans.get());
}

void DefendDribbleAI::onReplace() {
    BaseAI::onReplace();
    if (playerAct) {
        // The walk flag and look target belong to this state and would otherwise carry over into
        // the next one.
        playerAct->setDefendWalk(false);
        playerAct->setLookAtTarget(nullptr);
    }
}

DribbleDefenceFacts DefendDribbleAI::facts() const {
    DribbleDefenceFacts f;
    f.P = myTrans->position();
    f.F = StateUtil::flat(myTrans->forward());
    f.R = StateUtil::flat(myTrans->right());
    if (myRig) f.velocity = StateUtil::flat(myRig->velocity());
    f.speed = f.velocity.magnitude();
    if (player) f.maxSpd = player->maxSpd;
    f.place = placeOf(gameObject());
    if (ballTrans) f.B = ballTrans->position();
    const KickSession* s = KickSession::instance();
    engine::GameObject* carrier = s ? s->HoldingBallTeamMate() : nullptr;
    // Without a carrier the remaining fields keep their defaults, and the rules check hasCarrier
    // or hasDribble before they act on them.
    if (!carrier) return f;
    f.hasCarrier = true;
    f.C = carrier->transform()->position();
    f.CF = StateUtil::flat(carrier->transform()->forward());
    f.CR = StateUtil::flat(carrier->transform()->right());
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    f.carrierIsMostForward = status && status->mostForwardPlayer.get() == carrier;
    const APlayer* body = carrier->getComponent<APlayer>();
    if (const DribbleAI* d = body ? body->currentAIAs<DribbleAI>() : nullptr) {
        f.hasDribble = true;
        f.dribbleDir = d->dribbleDir;
        f.progress = d->dribbleProgress;
        f.dribbledNum = d->dribbledNum();
        f.isLastDribbleNum = d->isLastDribbleNum();
        f.targetBallPos = d->targetBallPos;
        f.isTurn = d->isTurn;
        f.isJumpRun = d->isJumpRun;
        f.fromReception = d->isFromAcceptBall || d->isFromRunToBall;
    } else if (const auto* run = body ? body->currentAIAs<DribbleBallToShootAI>() : nullptr) {
        // hasDribble stays false here although progress and target are filled, which is how the
        // run onto the ball is kept apart from a normal dribble.
        f.progress = run->dribbleProgress();
        f.targetBallPos = run->targetBallPos();
    }
    return f;
}

bool DefendDribbleAI::oneOnOneBeforeShot() const {
    const KickLevelData* level = LevelDataGenerator::data();
    const KickSession* s = KickSession::instance();
    return level && level->is1v1() && s && s->shootedNum == 0;
}

void DefendDribbleAI::update() {
    if (checkPaused() || _replaced) return;
    KickSession* s = KickSession::instance();
    if (!s || !player || !ballTrans) return;
    // Cleared at the start and set again by the checks that want it, because lateUpdate reads it
    // in the same frame.
    _needWatchBall = false;
    if (playerAct) {
        playerAct->setDefendWalk(false);
        if (StateUtil::flatSpeed(*this) >= 0.1f) playerAct->setDefendStand(false);
    }
    // Caught once, on the first frame the dribble is over while play goes on, so the shot
    // animation can hold the speed he had then.
    if (!s->isDribble && s->playing() && !_shooted) {
        if (myRig) _lastVel = myRig->velocity();
        _shooted = true;
    }
    // Both come before the facts: once a shot is under way the dribble rules no longer apply.
    if (checkReactWhenPlayShootingAni() || checkDribbleEnd()) return;
    const DribbleDefenceFacts f = facts();
    // Order matters: challenges come first, then the one-on-one chase, and the general chase last.
    // The short circuit also keeps later checks from running on a replaced state.
    if (checkNeedTacleDribbleToShoot(f) || checkNeedTacle(f) || checkWasPoorGuy(f) ||
        checkNeedChaseBallFor1v1(f) || checkNeedAvoidCollideDribbler(f) || checkNeedChaseBall(f))
        return;
    // The last man's run ends up here too, since checkNeedChaseBall returns false for places 3 and
    // up even after moving him.
    checkNeedWatchBall();
}

void DefendDribbleAI::lateUpdate() {
    // update may have replaced this state earlier in the same frame.
    if (_replaced) return;
    avoidOverlapWithPlayers(0.6f);
    if ((_needWatchBall || placeOf(gameObject()) == 0) && playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4);
}

void DefendDribbleAI::scaleVelocity(float k) {
    if (myRig && !myRig->isKinematic()) myRig->setVelocity(myRig->velocity() * k);
}

bool DefendDribbleAI::checkReactWhenPlayShootingAni() {
    const KickSession* s = KickSession::instance();
    if (!s->playShootingAni) return false;
    // Written again each frame, so he coasts at the caught speed until the animation is over.
    if (myRig && !myRig->isKinematic()) myRig->setVelocity(_lastVel);
    // A man walking backwards is not turned into his velocity, since that would show the carrier
    // his back.
    if (!_walkBack && StateUtil::flatSpeed(*this) > 0.5f && moveComp && myRig)
        moveComp->rotateToDirectionLerp(myRig->velocity(), 3);
    if (_lastVel.magnitude() <= 0.1f) checkNeedWatchBall();
    return true;
}

bool DefendDribbleAI::checkDribbleEnd() {
    const KickSession* s = KickSession::instance();
    if (s->isDribble || !s->playing() || s->playShootingAni) return false;
    const Vector3 p = myTrans->position();
    // Points from the ball to him, so its length is their distance and its angle to the ball's
    // velocity tells whether the shot comes his way.
    const Vector3 v = StateUtil::flat(p - ballTrans->position());
    const int mask = Layers::maskOf(Layers::FRIEND) | Layers::maskOf(Layers::KEEPER);
    const Vector3 f = StateUtil::flat(myTrans->forward());
    // Looks 3 m ahead at 1 m height for a friend or the keeper in his path.
    const bool clear = !engine::Physics::Raycast(p + Vector3::up, f, 3, mask);
    const Vector3 ballVel = ball ? StateUtil::flat(ball->ballVel) : Vector3::zero;
    // He keeps running only if the way is clear, the goal line is over 5 m off, he is near full
    // speed towards it, and the ball is neither within 2 m nor heading at him.
    const bool runsOn = clear && GameConfig::doorPos.z - p.z > 5 &&
                        StateUtil::flatSpeed(*this) > 0.8f * player->maxSpd && v.magnitude() > 2 &&
                        Vector3::Angle(f, Vector3::forward) < 60 && Vector3::Angle(ballVel, v) > 60;
    // Otherwise distance decides: up to 10 m he defends the shot, beyond that he just watches.
    if (runsOn)
        StateUtil::install<EnemeyKeeperRunningAfterShootAI>(*player);
    else if (v.magnitude() <= 10)
        StateUtil::install<DefendShootAI>(*player);
    else
        StateUtil::install<WatchBallAI>(*player);
    return true;
}

void DefendDribbleAI::challenge(const Challenge& c) {
    playChallenge(*this, c);
}

bool DefendDribbleAI::checkNeedTacleDribbleToShoot(const DribbleDefenceFacts& f) {
    if (!f.hasCarrier || f.hasDribble) return false;
    const KickSession* s = KickSession::instance();
    // The carrier is not null here, since facts set hasCarrier from the same call this frame.
    const APlayer* body = s->HoldingBallTeamMate()->getComponent<APlayer>();
    if (!body || !body->currentAIAs<DribbleBallToShootAI>()) return false;
    const auto c = DefenceRules::tacleDribbleToShoot(f);
    if (c) challenge(*c);
    return c.has_value();
}

bool DefendDribbleAI::checkNeedTacle(const DribbleDefenceFacts& f) {
    const DefenceRules::TacleChoice t = DefenceRules::tacle(f);
    if (t.challenge) challenge(*t.challenge);
    return t.challenge.has_value();
}

bool DefendDribbleAI::checkWasPoorGuy(const DribbleDefenceFacts& f) {
    const auto c = DefenceRules::wasPoorGuy(f);
    if (!c) return false;
    Challenge fall = *c;
    const Vector3 b = fall.facing.value_or(f.F);
    // playChallenge would snap him round at once; with the facing removed he starts falling as he
    // is and turns over 0.25 s instead.
    fall.facing.reset();
    challenge(fall);
    StateUtil::faceTween(myTrans.get(), b, 0.25f);
    return true;
}

bool DefendDribbleAI::checkNeedChaseBallFor1v1(const DribbleDefenceFacts& f) {
    // During the reaction delay he does nothing: the later chase and watch checks also return
    // early before a one-on-one shot.
    if (!oneOnOneBeforeShot() || engine::Time::time() - _startTime < reactTime) return false;
    move(DefenceRules::chaseFor1v1(f, _currentP, engine::Time::deltaTime()));
    return true;
}

bool DefendDribbleAI::checkNeedAvoidCollideDribbler(const DribbleDefenceFacts& f) {
    if (!f.hasDribble || f.dribbledNum != 1) return false;
    // The first touch will land within 0.5 m of him and he stands beyond it on the dribble's line,
    // so he slows and watches instead of running into the dribbler.
    if (StateUtil::flatDis(f.P, f.targetBallPos) > 0.5f) return false;
    if (Vector3::Angle(StateUtil::flat(f.P - f.targetBallPos), f.dribbleDir) >= 30) return false;
    checkNeedWatchBall();
    return true;
}

bool DefendDribbleAI::checkNeedChaseBall(const DribbleDefenceFacts& f) {
    const KickSession* s = KickSession::instance();
    if (s->playShootingAni || oneOnOneBeforeShot()) return false;
    // The last answer goes in and the new one is stored, which gives the rule its wider range for
    // carrying on.
    _walkBack = DefenceRules::walkBack(f, _walkBack, goBackDis);
    if (_walkBack) {
        if (playerAct) {
            playerAct->setDefendWalk(true);
            playerAct->setDefendStand(false);
        }
        goBack(f);
        return true;
    }
    if (f.place == 0) {
        if (playerAct) playerAct->setDefendWalk(false);
        chaseWhenDribble(f);
        return true;
    }
    if (f.place >= 3) {
        // Places count from 0, so with four opponents the last man is place 3.
        const bool last = f.place + 1 == static_cast<int>(s->enemeys.size());
        if (const auto m = DefenceRules::lastManRun(f, last)) {
            move(*m);
            _needWatchBall = true;
        }
        return false;
    }
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Places 1 and 2 come here, and so does -1 for a player not listed.
    const auto m = DefenceRules::supportRun(f, status ? status->nearestEnemeyDis : KickPlayersStatus::NOBODY);
    if (!m) return false;
    move(*m);
    return true;
}

void DefendDribbleAI::goBack(const DribbleDefenceFacts& f) {
    const Vector3 u = StateUtil::flat(f.C - f.P).normalized();
    // Moves away from the carrier at a quarter of top speed, 1.25 for a maxSpd of 5, while the
    // turn below keeps his face to him.
    if (myRig && !myRig->isKinematic()) myRig->setVelocity(-u * (f.maxSpd * 0.25f));
    if (moveComp) moveComp->rotateToDirection(u, 6);
}

void DefendDribbleAI::chaseWhenDribble(const DribbleDefenceFacts& f) {
    const KickSession* s = KickSession::instance();
    const DefenceRules::Chase c = DefenceRules::chaseWhenDribble(f, s->isFirstBallReady);
    switch (c.kind) {
        case DefenceRules::Chase::Kind::NONE:
            break;
        case DefenceRules::Chase::Kind::HOLD_BACK:
            scaleVelocity(c.velocityScale);
            // Within 2 m of the ball this can brake a second time in the same frame: 4 m/s becomes
            // 3.6 and then 3.42.
            checkNeedWatchBall();
            break;
        case DefenceRules::Chase::Kind::WATCH:
            checkNeedWatchBall();
            break;
        case DefenceRules::Chase::Kind::BRAKE:
            scaleVelocity(c.velocityScale);
            _needWatchBall = true;
            break;
        case DefenceRules::Chase::Kind::MOVE:
            move(c.move);
            break;
    }
}

void DefendDribbleAI::move(const DefenceRules::Move& m) {
    if (!moveComp) return;
    moveComp->moveUpdate(m.target, m.speed, m.keepDis,
                         m.stopAtOnce ? ArriveMoveEnum::IMMDIATELY_STOP : ArriveMoveEnum::PRE_DECELERATE);
}

bool DefendDribbleAI::checkNeedWatchBall() {
    // false means only that it is too early or a one-on-one; true does not promise that he was
    // slowed.
    if (oneOnOneBeforeShot() || engine::Time::time() - _startTime < 0.1f) return false;
    const KickSession* s = KickSession::instance();
    if (s->playing() || !s->isFirstBallReady) {
        if (StateUtil::flatDis(ballTrans->position(), myTrans->position()) < 2) scaleVelocity(0.95f);
        if (StateUtil::flatSpeed(*this) < 0.1f) {
            if (moveComp) moveComp->stopMoveNow();
            // The stance waits until he is nearly still and the state is over 0.5 s old; update
            // drops it again once he moves at 0.1 or more.
            if (passedTime() > 0.5f && playerAct) playerAct->setDefendStand(true);
        }
    }
    return true;
}
