/*
 * Picks a direction for the header, turns the player to it, and lets one routine play the
 * animation and strike the ball one frame later. The direction must be settled first, because both
 * the animation's name and the ball's velocity are taken from kickDir. When the animation ends, a
 * second routine stands him up, waits a little and installs the recovery state.
 */
#include "ai/field/EnemeyHeadKickOutAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

void EnemeyHeadKickOutAI::init() {
    BaseAI::init();
    setKickDir();
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) myRig->setVelocity(Vector3::zero);
    // A ball more than 0.2 m above his height is brought down to that level, 0.3 m in front of him
    // along kickDir, so that the header meets it.
    if (player && ballTrans && ballRig && ballTrans->position().y > player->playerTall + 0.2f) {
        const Vector3 p = myTrans->position() + kickDir.normalized() * 0.3f;
        ballRig->setPosition({p.x, player->playerTall + 0.2f, p.z});
    }
    startRoutine(playAni());
}

bool EnemeyHeadKickOutAI::dangerous(Vector3 dir) const {
    return ballTrans && MatchHelper::isBallInDangerTrigger(*ballTrans, dir, DANGER_RAY);
}

void EnemeyHeadKickOutAI::setKickDir() {
    kickDir = ballTrans ? flat(ballTrans->position() - myTrans->position()) : myTrans->forward();
    _isDanger = dangerous(kickDir);
    if (!_isDanger) {
        if (kickDir.sqrMagnitude() > 0) myTrans->setForward(kickDir);
        return;
    }
    // Turns half way from his facing towards the world side he already leans to; if that is still
    // dangerous he takes the full side direction, which is not tested again.
    const Vector3 f = flat(myTrans->forward());
    const Vector3 side = Vector3::Dot(f, Vector3::right) > 0 ? Vector3::right : Vector3::left;
    Vector3 face = Vector3::Lerp(f, side, 0.5f);
    if (dangerous(face)) face = side;
    myTrans->setForward(face);
    kickDir = myTrans->forward();
}

// The smallest angle to kickDir wins, and a tie goes to the front, then to the left. With kickDir
// 60 degrees to his right the angles are 60 front, 150 left and 30 right, giving SHOOT_HEAD_R.
std::string EnemeyHeadKickOutAI::getShootAniName() const {
    const Vector3 f = myTrans->forward();
    const Vector3 r = myTrans->right();
    const float forward = angle(kickDir, f);
    const float left = angle(kickDir, -r);
    const float right = angle(kickDir, r);
    if (forward <= left && forward <= right) return StateNames::SHOOT_HEAD;
    return left <= right ? StateNames::SHOOT_HEAD_L : StateNames::SHOOT_HEAD_R;
}

engine::Routine EnemeyHeadKickOutAI::playAni() {
    const std::string name = getShootAniName();
    fieldai::playThen(*this, name, [this] {
        if (_aniDoneStarted) return;
        _aniDoneStarted = true;
        startRoutine(onShootAniDone());
    });
    co_await engine::nextFrame();
    if (_replaced) co_return;
    const KickSession* s = fieldai::session();
    if (!s || !ballRig) co_return;
    // The animation plays in any case, but the ball is struck only while the kick is undecided and
    // the last shot is more than 0.3 s old.
    if (s->playing() && !s->isAcceptingBall && !s->isDribble && engine::Time::time() - s->shootTime > 0.3f &&
        !s->isWin() && !s->holded) {
        ballRig->setKinematic(false);
        const float up = static_cast<float>(engine::Random::Range(8, 10));
        ballRig->setVelocity(flat(kickDir).normalized() * engine::Random::Range(13.0f, 15.0f) +
                             Vector3{0, up, 0});
        ballRig->setAngularVelocity(Vector3::zero);
    }
}

engine::Routine EnemeyHeadKickOutAI::onShootAniDone() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    co_await engine::seconds(0.35f);
    switchAIBack();
}

// The waits before this call do not test _replaced, so the test here keeps the recovery from
// displacing a newer state.
void EnemeyHeadKickOutAI::switchAIBack() {
    if (!_replaced && player) fieldai::install<PlayerRestoreAI>(*player);
}
