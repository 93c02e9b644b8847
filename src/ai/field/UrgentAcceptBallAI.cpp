/*
 * Plays a stretch of one foot and, a tenth of a second in, decides in contact() whether the ball
 * is shot, pushed on or missed. estPos must be set before init(), which picks the raised or the
 * low foot from it. The foot's name in _aniName then also selects the shoe to measure from and the
 * side of the stumble. The endings meet in startEnd(), which lets only one through, and handOver()
 * chooses the next state from the session's result and _gotBall.
 */
#include "ai/field/UrgentAcceptBallAI.h"

#include <algorithm>
#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/WatchBallAI.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/Shoot.h"
#include "core/AniControler.h"
#include "core/ApplyPosByAni.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

bool endsLeft(const std::string& name) {
    return name.size() >= 2 && name.compare(name.size() - 2, 2, "_L") == 0;
}

}  // namespace

// For d 0.55, draws of 0.75 and 0.5, a low foot and an armature 0.8 m away: 1.3 + 1.25 = 2.55,
// plus 0.8 for the near armature, gives 3.35. The floor of 1.8 comes before the cut for a raised
// foot, so that ball can be slower: a sum of 2.0 becomes 1.6.
float UrgentPush::speed(float d, float draw, float sideExtra, bool up, float armatureDis) {
    float s = engine::Mathf::Lerp(1, 4, d / 5.5f) + draw + sideExtra;
    s = std::max(s, 1.8f);
    if (up) s *= 0.8f;
    if (armatureDis < 1) s += (1 - armatureDis) * 4;
    return s;
}

void UrgentAcceptBallAI::init() {
    BaseAI::init();
    // Taken before the cuts below, so it holds the speed he arrived with.
    initVel = myRig ? myRig->velocity() : Vector3::zero;
    if (isUp()) {
        _aniName = "AcceptBallFootUp_L";
        if (myRig) myRig->setVelocity(myRig->velocity() * UP_KEEP_VEL);
    } else {
        _isLowBall = true;
        const Vector3 bv = ballRig ? flat(ballRig->velocity()) : Vector3::zero;
        // A ball travelling towards his right is met with the right foot. A ball that is still,
        // absent or coming straight along his facing gives a dot product of 0 and so the left.
        _aniName = Vector3::Dot(bv, myTrans->right()) > 0 ? "UrgentAcceptBall_R" : "UrgentAcceptBall_L";
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) {
        const Vector3 v = myRig->velocity();
        // The cap comes after the raised foot's cut: a run of 6 m/s drops to 3.9 and then to 2.5,
        // while one of 3 drops to 1.95 and stays there.
        if (v.magnitude() > MAX_RUN_SPD) myRig->setVelocity(v.normalized() * MAX_RUN_SPD);
    }
    if (basePlayer) basePlayer->useBodyParts(true);
    fieldai::playThen(
        *this, _aniName, [this] { startEnd(); }, fieldai::Fade::FIXED, 0.03f);
    invoke(
        "contact", [this] { contact(); }, CONTACT_AFTER);
    if (KickSession* s = fieldai::session()) s->lastHitBallPlayer = gameObject();
}

Vector3 UrgentAcceptBallAI::shoePoint() const {
    // His own position stands in for the shoe whenever a leg, its parent or the shoe point is
    // absent, so the reach is then measured from his root.
    if (!basePlayer || basePlayer->playerLegs.size() < 2) return myTrans->position();
    const engine::Collider* leg = basePlayer->playerLegs[endsLeft(_aniName) ? 0 : 1].get();
    const engine::Transform* parent = leg ? leg->transform()->parent() : nullptr;
    const engine::Transform* shoe = parent ? parent->find("ShoesBottom") : nullptr;
    return shoe ? shoe->position() : myTrans->position();
}

void UrgentAcceptBallAI::contact() {
    if (_replaced || !player || !ballTrans) return;
    const Vector3 foot = shoePoint();
    // Height is left out, so the reach is judged on the ground plane even for a raised foot.
    const float d = flat(ballTrans->position() - foot).magnitude();
    const float limit = isUp() ? UP_REACH : (player->isFriend() ? FRIEND_REACH : ENEMEY_REACH);
    if (d > limit) {
        _gotBall = false;
        if (_isLowBall) {
            // What is still pending for the stretch is dropped before missed() starts, as the
            // stumble brings its own call to startEnd(). A raised foot that misses gets no
            // stumble: its clip plays out and ends in the usual way.
            stopAllRoutines();
            cancelInvoke();
            startRoutine(missed());
        }
        return;
    }
    // The ball a quarter of the way to the point just before the foot, at its own height.
    const Vector3 b = ballTrans->position();
    const Vector3 ahead = foot + myTrans->forward() * 0.35f;
    const Vector3 p = Vector3::Lerp(b, Vector3{ahead.x, b.y, ahead.z}, 0.25f);
    if (ballRig) ballRig->setPosition(p);
    KickSession* s = fieldai::session();
    // _gotBall stays false on this path, so handOver() does not treat him as still having the
    // ball. The shot data is set before realShoot() is called.
    if (player->isFriend() && canShootDirect() && s) {
        s->setHoldingBallTeamMate(gameObject());
        AutoSetUrgentShootDataCommand().excute(player.get(), ballTrans->position(), Vector3::forward);
        if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
            shoot->realShoot(ShootAction::HEAD, _aniName);
        // The session is fetched again, as the shot may have changed it.
        if (KickSession* now = fieldai::session()) now->playShootingAni = false;
        return;
    }
    pushBallOn(d);
}

void UrgentAcceptBallAI::pushBallOn(float d) {
    if (!ballRig) return;
    const float draw = engine::Random::Range(0.5f, 1.0f);
    // An opponent's touch is the looser one: his extra is drawn between 1 and 2 m/s, against a
    // fixed 0.5 for a team-mate.
    const float sideExtra = player->isFriend() ? 0.5f : engine::Random::Range(1.0f, 2.0f);
    const Vector3 arm = player->armatureTrans ? player->armatureTrans->position() : myTrans->position();
    const float armDis = flat(arm - ballTrans->position()).magnitude();
    const float spd = UrgentPush::speed(d, draw, sideExtra, isUp(), armDis);
    const Vector3 dir = fieldai::turned(myTrans->forward(), engine::Random::Range(-10.0f, 10.0f));
    Vector3 v = dir * spd;
    // The lift is added after the speed is worked out, so it does not take from the pace along the
    // ground.
    if (isUp()) v += Vector3{0, 2, 0};
    ballRig->setVelocity(v);
    if (_aniName == "AcceptBallFootUp_L")
        ballRig->setAngularVelocity({15 * fieldai::turned(v.normalized(), 90).x, 0, 0});
    else
        ballRig->setAngularVelocity(ballRig->angularVelocity() * 0.65f);
    _gotBall = true;
    if (KickSession* s = fieldai::session(); s && player->isFriend())
        s->urgentAcceptTime = engine::Time::time();
}

bool UrgentAcceptBallAI::canShootDirect() const {
    const KickSession* s = fieldai::session();
    if (!s) return false;
    const Vector3 me = myTrans->position();
    const float toLine = GameConfig::doorPos.z - me.z;
    bool anyNear = false;
    for (const auto& e : s->enemeysAndKeeper) {
        if (e && (e->transform()->position() - me).magnitude() <= 5) anyNear = true;
    }
    // An opponent or the keeper within 5 m widens the range: from 7 m out he shoots only if one of
    // them is that near, from 6 m out in either case. The test below still ends it at 8 m.
    if (!anyNear && toLine >= 6.65f) return false;
    const Vector3 f = myTrans->forward();
    // He must face both the goal's centre and straight up the pitch within 55 degrees, and stand
    // less than a doorWidth to either side of that centre.
    return angle(f, flat(GameConfig::doorPos - me)) <= 55 && angle(f, Vector3::forward) <= 55 && toLine < 8 &&
           std::abs(GameConfig::doorPos.x - me.x) < GameConfig::doorWidth;
}

// His root is first brought to the armature, then a frame passes before the stumble starts. He may
// be given another state in that frame, hence the check after it.
engine::Routine UrgentAcceptBallAI::missed() {
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    co_await engine::nextFrame();
    if (_replaced) co_return;
    if (basePlayer) basePlayer->useBodyParts(true);
    fieldai::playThen(
        *this, endsLeft(_aniName) ? "RunStagger2_L" : "RunStagger2_R", [this] { startEnd(); },
        fieldai::Fade::FIXED, 0.05f);
}

void UrgentAcceptBallAI::startEnd() {
    // The stretch and the stumble both end here; without the flag a second call would start a
    // second handover.
    if (_endStarted || _replaced) return;
    _endStarted = true;
    startRoutine(endAfterAni());
}

engine::Routine UrgentAcceptBallAI::endAfterAni() {
    if (player && player->ani) player->ani->play(StateNames::STAND);
    if (player && player->armatureTrans)
        ApplyPosByAni::instance()->apply(player->armatureTrans.get(), myTrans.get());
    // Undoes the switch made in init() and in missed(), so the next state does not start with the
    // body parts in use.
    if (basePlayer) basePlayer->useBodyParts(false);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    handOver();
}

// The order matters: a decided session overrides everything, then having the ball, then where he
// faces. Each branch puts him in another state, so nothing of this one should be relied on
// afterwards.
void UrgentAcceptBallAI::handOver() {
    if (_replaced || !player) return;
    const KickSession* s = fieldai::session();
    if (s && (s->isWin() || s->isLose())) {
        KickCommands::setWinOrLose(*player, true);
        return;
    }
    if (_gotBall) {
        if (player->isFriend()) {
            auto* next = player->setAI<FriendPlayerAI>();
            // Set between setAI() and init(), so the value is in place when init() runs. The
            // team-mate's factor is 0.01 and the opponent's 0.5.
            next->reactTimeMultiper = 0.01f;
            next->init();
        } else {
            auto* next = player->setAI<EnemeyPlayerAI>();
            next->reactTimeMultiper = 0.5f;
            next->init();
        }
        return;
    }
    const Vector3 toBall = ballTrans ? flat(ballTrans->position() - myTrans->position()) : Vector3::zero;
    // Only a team-mate with the ball within 45 degrees of his facing is restored; an opponent goes
    // on to watch the ball even when he faces it.
    if (player->isFriend() && angle(myTrans->forward(), toBall) <= 45) {
        fieldai::install<PlayerRestoreAI>(*player);
        return;
    }
    auto* watch = player->setAI<WatchBallAI>();
    watch->noDefendStand = true;
    watch->init();
}

void UrgentAcceptBallAI::update() {
    checkPaused();
}

void UrgentAcceptBallAI::lateUpdate() {
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4,
                          false);
}
