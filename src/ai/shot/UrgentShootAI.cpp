/*
 * Carries out an automatic first-time strike on a timer. init() faces the meeting point, prepares
 * the shot data, picks and plays the clip, and starts waitBallToCome(), so targetPos and time must
 * be set beforehand. When the time is up onBallArrive() tries the strike, while the end of the
 * clip separately leads to onDone(). A missed ball therefore still lets the clip run out and the
 * player recover.
 */
#include "ai/shot/UrgentShootAI.h"

#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/StateUtil.h"
#include "ai/shot/StrikeRules.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/HeadProcedulAni.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Ref.h"

using engine::Vector3;

void UrgentShootAI::init() {
    // Comes first because the left or right choice and the run's direction below both use the new
    // facing.
    StateUtil::face(*myTrans, targetPos - myTrans->position());
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (ballTrans)
        AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), Vector3::forward);
    setShootAniName();
    playAni();
    // Keeps 80 per cent of his speed but bends it to the new facing: 5 m/s in whatever direction
    // becomes 4 m/s straight ahead.
    if (myRig) myRig->setVelocity(myTrans->forward() * (0.8f * myRig->velocity().magnitude()));
    startRoutine(waitBallToCome(time));
}

void UrgentShootAI::playAni() {
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani || !ani->animator()) return;
    ani->play(_shootAniName);
    engine::Ref<UrgentShootAI> self(this);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), _shootAniName, StateNames::STAND, [self] {
        if (self) self->onDone();
    });
}

void UrgentShootAI::setShootAniName() {
    const Vector3 b = ballTrans ? ballTrans->position() : myTrans->position();
    const Vector3 right = myTrans->right();
    // The side comes from where the ball is now, the height from where it will be met. Equal
    // distances count as left.
    const bool nearerRight = StateUtil::flatDis(b, myTrans->position() + right) <
                             StateUtil::flatDis(b, myTrans->position() - right);
    const StrikeRules::UrgentChoice c = StrikeRules::urgent(targetPos.y, nearerRight);
    _shootAniName = c.name;
    if (c.headTurn) {
        auto* head = gameObject()->addComponent<HeadProcedulAni>();
        head->type = HeadProcedulAni::HEADING;
        if (player) head->headTrans = player->headTrans;
    }
}

// Counts with passedTime() from the moment the routine starts. A time of zero or less skips the
// wait.
engine::Routine UrgentShootAI::waitBallToCome(float seconds) {
    const float t0 = passedTime();
    while (passedTime() - t0 < seconds)
        co_await engine::nextFrame();
    // A state replaced during the wait must not touch the ball any more.
    if (!_replaced) onBallArrive();
}

// Asks whether play is still open and the ball within reach. For a player 1.8 m tall the ball may
// be up to 1.9 m high, and a flat distance of exactly missDis still counts.
bool UrgentShootAI::checkCanTouchBall() {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans || !player) return false;
    if (!s->playing() || s->isLose() || s->holded) return false;
    if (ballTrans->position().y > player->playerTall + 0.1f) return false;
    return StateUtil::flatDis(myTrans->position(), ballTrans->position()) <= missDis;
}

void UrgentShootAI::onBallArrive() {
    strike();
}

void UrgentShootAI::strike() {
    if (!checkCanTouchBall()) return;
    KickSession* s = KickSession::instance();
    s->lastHitBallPlayer = gameObject();
    s->setHoldingBallTeamMate(gameObject());
    // The clip's suffix names the striking boot. ShootUrgentHigh has no suffix, so the head is
    // used.
    engine::Transform* contact = nullptr;
    if (_shootAniName.size() >= 2 && _shootAniName.substr(_shootAniName.size() - 2) == "_L")
        contact = StateUtil::shoe(basePlayer.get(), true);
    else if (_shootAniName.size() >= 2 && _shootAniName.substr(_shootAniName.size() - 2) == "_R")
        contact = StateUtil::shoe(basePlayer.get(), false);
    else if (playerAct)
        contact = playerAct->headTrans.get();
    if (!contact || !ballRig) return;
    Vector3 c = contact->position();
    const Vector3 b = ballTrans->position();
    if (StateUtil::flatDis(c, b) > 1) return;
    c += myTrans->forward() * 0.35f;
    // Puts the ball halfway to a point 0.35 m in front of the contact, at its own height: with
    // that point at x 0.6 and the ball at x 1.0 it goes to 0.8. This precedes realShoot() so that
    // the shot starts from the corrected place.
    ballRig->setPosition((Vector3{c.x, b.y, c.z} + b) * 0.5f);
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->realShoot(ShootAction::NORMAL, _shootAniName);
    s->playShootingAni = false;
}

void UrgentShootAI::onDone() {
    if (_replaced) return;
    // Ends the run that init() gave him before the default state takes over.
    if (myRig) myRig->setVelocity(Vector3::zero);
    StateUtil::restore(*this);
}
