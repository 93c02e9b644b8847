/*
 * Each frame runs a chain of attempts that stops at the first one to act: a challenge on the
 * dribble, a challenge on the shooter, then a chase, with slowing down and watching as the
 * fallback. Only the man ranked 0 for nearness to the ball enters the chain; the others go
 * straight to the fallback. update checks the session, player and ball once, and the helpers then
 * use them unchecked, so they must be called from there. A challenge goes through playChallenge,
 * and a lost kick leaves through onDone.
 */
#include "ai/shot/DefendKickBallOutAI.h"

#include "ai/field/EnemeyHeadKickOutAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/EnemeyDribbleAI.h"
#include "ai/shot/ShotDefenceRules.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MovePredict.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

// The first opponent whose state is a T.
template <class T>
engine::GameObject* firstIn() {
    // Empty slots and bodies without an APlayer are skipped. A non-null result means
    // currentAIAs<T>() was non-null just now, which is why callers use that state without testing
    // it again in the same frame.
    const KickSession* s = KickSession::instance();
    if (!s) return nullptr;
    for (const auto& e : s->enemeys) {
        const APlayer* p = e ? e->getComponent<APlayer>() : nullptr;
        if (p && p->currentAIAs<T>()) return e.get();
    }
    return nullptr;
}

}  // namespace

void DefendKickBallOutAI::onDone() {
    StateUtil::restore(*this);
}

void DefendKickBallOutAI::update() {
    // myTrans and the session are used freely below, but the player and ball are tested here
    // because the helpers dereference both.
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    if (player->ani && player->ani->animator() && !player->ani->animator()->enabled())
        player->ani->setEnable(true);
    const KickSession* s = KickSession::instance();
    if (!s) return;
    if (s->isLose()) {
        onDone();
        return;
    }
    // Both poses are cleared each frame before a choice is made, so a runner never keeps the
    // watching pose of the frame before; checkNeedWatchBall sets them again when he is standing
    // still.
    if (playerAct) {
        playerAct->setLookAtTarget(nullptr);
        playerAct->setDefendStand(false);
    }
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Without a status object nobody counts as nearest, so he only slows down and watches.
    const bool nearest = status && status->getNearBallFriendOrder(gameObject()) == 0;
    // The order is the priority. A challenge must be tried before the chase, because the chase
    // would otherwise claim the frame whenever the ball is more than 1 away.
    if (nearest && (checkNeedTacleDribble() || checkNeedTaclePlayerWhenShoot() || checkNeedKeepRunning()))
        return;
    checkNeedWatchBall();
}

void DefendKickBallOutAI::lateUpdate() {
    if (!_replaced) avoidOverlapWithPlayers(0.85f);
}

// Starts a challenge only in the opening moments of an opponent's touch, while the ball is low and
// within reach. The animation name is picked from where the touch is heading relative to this
// player.
bool DefendKickBallOutAI::checkNeedTacleDribble() {
    const KickSession* s = KickSession::instance();
    if (!s->isEnemeyDribble) return false;
    engine::GameObject* e = firstIn<EnemeyDribbleAI>();
    if (!e || ballTrans->position().y > 1) return false;
    const APlayer* body = e->getComponent<APlayer>();
    const EnemeyDribbleAI* d = body->currentAIAs<EnemeyDribbleAI>();
    const Vector3 p = myTrans->position();
    const Vector3 b = ballTrans->position();
    // Reach is measured to a point 0.1 ahead of the ball along the dribbler's facing, not to the
    // ball itself.
    const Vector3 toE = StateUtil::flat(b + e->transform()->forward() * 0.1f - p);
    const Vector3 tgt = StateUtil::flat(d->targetBallPos - p);
    const float prog = d->dribbleProgress;
    // The progress window is open at 0.01 and closed at 0.1, so a touch at 0.05 qualifies and one
    // at 0.12 is too late. He must also face within 50 degrees of where the ball is being sent.
    if (!(prog > 0.01f && prog <= 0.1f && Vector3::Angle(tgt, myTrans->forward()) < 50 &&
          Vector3::Angle(myTrans->forward(), toE) < 120 && toE.magnitude() < 1))
        return false;
    const Vector3 toBall = StateUtil::flat(b - p);
    StateUtil::face(*myTrans, toBall);
    // The side is read after he has been turned to the ball, so right and left are relative to the
    // new facing. The later tests overwrite this name: a target within 45 degrees of the ball's
    // direction beats the side, and a dribbler nearer than 1.1 beats both.
    std::string name = Vector3::Dot(myTrans->right(), tgt) > 0 ? "TaclePlayer_R" : "TaclePlayer_L";
    if (Vector3::Angle(tgt, toBall) < 45) name = "TaclePlayer_Back";
    const engine::Transform* arm = body->armatureTrans ? body->armatureTrans.get() : e->transform();
    if (StateUtil::flatDis(p, arm->position()) < 1.1f) name = "TaclePlayer_Back2";
    playChallenge(*this, {name, true});
    return true;
}

// Fills only the facts this state knows and leaves the rest at their defaults. Elapsed time runs
// from kickOutTime rather than from the user's shot, and MATE_RANGES replaces the default ranges.
bool DefendKickBallOutAI::checkNeedTaclePlayerWhenShoot() {
    const KickSession* s = KickSession::instance();
    ShotDefenceFacts f;
    f.P = myTrans->position();
    f.F = StateUtil::flat(myTrans->forward());
    f.R = StateUtil::flat(myTrans->right());
    f.B = ballTrans->position();
    if (ballRig) f.V = ballRig->velocity();
    if (ball) f.ballVel = ball->ballVel;
    // Without a predictor the ball's present position stands in for the estimated one.
    f.Q = predict ? predict->estPosOfdot1 : f.B;
    f.elapsed = engine::Time::time() - s->kickOutTime;
    if (const engine::GameObject* holder = s->HoldingBallTeamMate()) {
        f.hasShooter = true;
        f.shooter = holder->transform()->position();
    }
    // True only when the first friend in the ball's flat path is this player. A team-mate standing
    // in front of him makes it false, even if he is on the line too.
    const auto firstHitIsMe = [this, &f] {
        if (!engine::Physics::SphereCast(f.B, 0.3f, StateUtil::flat(f.V), hitInfo, 10,
                                         Layers::maskOf(Layers::FRIEND)))
            return false;
        return hitInfo.gameObject() == gameObject();
    };
    const auto c = ShotDefenceRules::taclePlayerWhenShoot(
        f, firstHitIsMe, [] { return engine::Random::value(); }, ShotDefenceRules::MATE_RANGES);
    if (!c) return false;
    playChallenge(*this, *c);
    return true;
}

// Writes the position directly, so it works whatever his velocity is. Scaling by the frame time
// makes the step 0.06 in a frame of 0.02 s.
void DefendKickBallOutAI::stepAwayFrom(Vector3 opponent) {
    const Vector3 away = StateUtil::flat(myTrans->position() - opponent).normalized();
    myTrans->setPosition(myTrans->position() + away * (3 * engine::Time::deltaTime()));
}

bool DefendKickBallOutAI::checkNeedKeepRunning() {
    const KickSession* s = KickSession::instance();
    const Vector3 p = myTrans->position();
    const Vector3 b = ballTrans->position();
    if (s->isKickBallOut || StateUtil::flatDis(b, p) <= 1) return false;
    if (s->isEnemeyDribble) {
        engine::GameObject* e = firstIn<EnemeyDribbleAI>();
        if (!e) return false;
        const Vector3 ep = e->transform()->position();
        // Too close to the dribbler he is pushed off and the chase is refused. Returning false
        // lets update go on to checkNeedWatchBall in the same frame, which brakes him as well.
        if (StateUtil::flatDis(ep, p) < 0.6f) {
            stepAwayFrom(ep);
            return false;
        }
        const EnemeyDribbleAI* d = e->getComponent<APlayer>()->currentAIAs<EnemeyDribbleAI>();
        // He holds off during the first half of an early touch: with a count of 1, progress 0.4
        // waits and 0.5 lets him go, while a count of 2 releases him at any progress.
        if (d->dribbleProgress < 0.5f && d->dribbledNum() < 2) return false;
        // Already within 3 of the ball and inside the 45 degree cone before the dribbler, he is in
        // the way and need not run.
        if (StateUtil::flatDis(b, p) < 3 &&
            Vector3::Angle(e->transform()->forward(), StateUtil::flat(p - ep)) < 45)
            return false;
        if (moveComp) moveComp->moveUpdate(b, 0.85f * player->maxSpd, 0.6f, ArriveMoveEnum::PRE_DECELERATE);
        return true;
    }
    engine::GameObject* h = firstIn<EnemeyHeadKickOutAI>();
    if (h && StateUtil::flatDis(h->transform()->position(), p) < 0.6f) {
        stepAwayFrom(h->transform()->position());
        return false;
    }
    if (moveComp) moveComp->moveUpdate(b, 0.9f * player->maxSpd, 1, ArriveMoveEnum::PRE_DECELERATE);
    return true;
}

// Brings a moving player to rest over several frames and only then lets him stand and look at the
// ball.
void DefendKickBallOutAI::checkNeedWatchBall() {
    const Vector3 v = myRig ? StateUtil::flat(myRig->velocity()) : Vector3::zero;
    const float n = StateUtil::flatDis(ballTrans->position(), myTrans->position());
    if (v.magnitude() > 0.1f) {
        if (myRig && !myRig->isKinematic()) {
            // The braking is applied per frame: a speed of 4 becomes 3.8, or 1.9 when the ball is
            // nearer than 1.2. A kinematic body is left alone.
            Vector3 slowed = myRig->velocity() * 0.95f;
            if (n < 1.2f) slowed *= 0.5f;
            myRig->setVelocity(slowed);
        }
        const Vector3 f = StateUtil::flat(myTrans->forward());
        // While still sliding he turns gradually towards his direction of travel, and the return
        // keeps the look target cleared until he has slowed to 0.1 or less.
        StateUtil::face(*myTrans, Vector3::Lerp(f, v.normalized(), engine::Time::deltaTime() * 5));
        return;
    }
    if (moveComp && myRig && !myRig->isKinematic()) moveComp->stopMoveNow();
    if (playerAct) {
        playerAct->setLookAtTarget(ballTrans.get());
        playerAct->setDefendStand(n < 6);
    }
}
