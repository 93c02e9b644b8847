/*
 * Decides, frame by frame, what a team-mate without a special task does about the ball. update()
 * first refreshes the shared distance and velocity figures through preCalData(), which the checks
 * then read, and stops at the first check that returns true. A check either installs another
 * state, steers him directly or deliberately keeps him idle. Ball contacts arrive separately
 * through the handlers registered in start(), and lateUpdate() adds separation from other players
 * and head turning after the frame's decision.
 */
#include "ai/field/FriendPlayerAI.h"

#include <cmath>

#include "ai/field/FieldAI.h"
#include "ai/field/HandUpAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendKickBallOutAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/EnemeyDribbleAI.h"
#include "ai/shot/TacleBallBackAI.h"
#include "career/TalentsUtil.h"
#include "core/ACam.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickReferee.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/MovePredict.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/RandomWatchBall.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kRotateSpd = 5.5f;
constexpr float kFasterSpd = 1.2f;
constexpr float kLateChase = 0.25f;    // s after a shot, or after the goal frame or the keeper
constexpr float kWatchAfterChase = 6;  // m: the glances begin
constexpr float kDribbleRoom = 3;      // m
constexpr float kDribbleStep = 1;      // m
constexpr float kHandUpNear = 13.5f;   // m, with more than two team-mates
constexpr float kHandUpFar = 10;       // m
constexpr float kWatchSpd = 0.5f;      // m/s
constexpr float kOverlap = 0.6f;       // m
constexpr float kLookSqrSpd = 2;       // (m/s)²
// The collider's centre-frozen body: rotation about x and z locked.
constexpr auto kUpright =
    engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;

}  // namespace

void FriendPlayerAI::start() {
    BaseAI::start();
    if (!player || !myRig) return;
    if (moveComp) moveComp->rotateSpd = kRotateSpd;
    const bool faster = TalentsUtil::isObtained(TalentsID::FASTER);
    // With the talent the chase radius grows from its default 11 m to 12 m, and the chase speed
    // below by 20%.
    if (faster) teammateChaseBallDis += 1;
    addHitBallHandler([this](BallTrigger& p, TouchPoint tp) { onHitBallTrigger(p, tp); });
    // The stay event uses the same handler, so a contact refused at first, for instance because
    // the state is too young, is tried again while the ball remains in the trigger.
    addHitBallStayHandler([this](BallTrigger& p, TouchPoint tp) { onHitBallTrigger(p, tp); });
    maxSpd = player->maxSpd * (faster ? kFasterSpd : 1.0f);
    // The collider's real height is preferred; the configured height serves when there is no
    // collider or its bounds are empty.
    const float colliderTall = player->rootCollider ? player->rootCollider->bounds().size().y : 0.0f;
    _playerTall = colliderTall > 0 ? colliderTall : player->playerTall;
    fieldai::enableAnimator(*this);
    player->toogleBallTriggers(true);
    if (player->ani) player->ani->setPaused(false);
    _startTime = engine::Time::time();
    myRig->setIsKinematic(false);
    myRig->setConstraints(kUpright);
    ballCom = ball;
    if (const KickLevelData* d = fieldai::levelData()) levelData = *d;
    if (ball) _chaseControler.init(*player, *ball, maxSpd, RoleEnum::FORWARD);
    if (ballTrans && ballRig) {
        const Vector3 ahead = ballTrans->position() + ballRig->velocity() * 0.5f;
        // If he already faces where the ball will be in half a second, the mover takes over his
        // present speed, so the chase continues from it.
        if (angle(myTrans->forward(), flat(ahead - myTrans->position())) < 90 && moveComp)
            moveComp->currentSpd = myRig->velocity().magnitude();
    }
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
}

void FriendPlayerAI::onReplace() {
    BaseAI::onReplace();
    // Drops the look target so that the next state doesn't inherit a head still following the
    // ball.
    if (playerAct) playerAct->setLookAtTarget(nullptr);
}

Vector3 FriendPlayerAI::ballVel() const {
    return ballRig ? ballRig->velocity() : Vector3::zero;
}

Vector3 FriendPlayerAI::p1() const {
    return predict ? predict->estPosOfdot1 : Vector3::zero;
}
Vector3 FriendPlayerAI::p3() const {
    return predict ? predict->estPosOfdot3 : Vector3::zero;
}
Vector3 FriendPlayerAI::p5() const {
    return predict ? predict->estPosOfdot5 : Vector3::zero;
}

void FriendPlayerAI::preCalData() {
    const Vector3 me = myTrans->position();
    takeBallFigures(me, ballTrans ? ballTrans->position() : me, myRig ? myRig->velocity() : Vector3::zero);
}

void FriendPlayerAI::update() {
    // The checks below use player and ballTrans without testing them, so this guard must stay
    // ahead of them.
    if (checkPaused() || _replaced || !player || !ballTrans) return;
    preCalData();
    if (playerAct) {
        // Both settings are cleared every frame and set again only by checkNeedWatchBall(), so
        // they lapse as soon as an earlier check acts.
        playerAct->setLookAtTarget(nullptr);
        playerAct->setDefendStand(false);
    }
    // The order is the priority, and evaluation stops at the first true. Checks may have replaced
    // this state by then, so nothing that follows a true result should act on the player.
    if (checkIsGameEnd() || checkIsReact() || checkWaitFreeKick() || checkNeedDefend() ||
        checkCanVollyShoot() || checkCanDirectLowShoot() || checkNeedJump() || checkNeedUrgentShoot() ||
        checkNeedUrgentAcceptBall() || checkNeedTacleBallBack() || checkNeedChaseBall() ||
        checkAvoidDribblingBall() || checkNeedHandUp())
        return;
    checkNeedWatchBall();
}

void FriendPlayerAI::lateUpdate() {
    if (_replaced) return;
    avoidOverlapWithPlayers(kOverlap);
    lookAtBallX();
}

void FriendPlayerAI::lookAtBallX() {
    // An explicit look target takes precedence. Otherwise the head follows the ball only below
    // about 1.4 m/s, the root of the squared limit 2.
    if (!playerAct || !ballTrans || playerAct->lookAtTarget()) return;
    if (myRig && myRig->velocity().sqrMagnitude() < kLookSqrSpd)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 5,
                          true);
}

bool FriendPlayerAI::checkIsGameEnd() {
    const KickSession* s = fieldai::session();
    if (!s || !(s->isWin() || s->isLose())) return false;
    fieldai::install<PlayerRestoreAI>(*player);
    return true;
}

bool FriendPlayerAI::checkIsReact() const {
    const KickSession* s = fieldai::session();
    // Returning true claims the frame without doing anything, which is what produces the pause:
    // 0.2 s after a shot with the default values.
    return s && engine::Time::time() - s->shootTime < reactTime * reactTimeMultiper;
}

bool FriendPlayerAI::checkWaitFreeKick() {
    const KickSession* s = fieldai::session();
    if (!s || !playerAct) return false;
    // Once the free kick is taken, or if the kick is of another type, speed-driven animation is
    // switched back on; the branch below had turned it off.
    if (s->shootedNum != 0 || s->lastAction != ShootType::FREE_KICK) {
        if (!playerAct->aniControlBySpeed()) playerAct->setAniControlBySpeed(true);
        return false;
    }
    playerAct->setAniControlBySpeed(false);
    const engine::Animator* a = player->ani ? player->ani->animator() : nullptr;
    // Started only when another animation is current, otherwise it would restart on each frame of
    // the wait.
    if (a && a->currentStateName() != StateNames::STAND)
        player->ani->play(StateNames::STAND, nullptr, nullptr, engine::Random::Range(0.0f, 0.5f));
    return true;
}

bool FriendPlayerAI::checkNeedDefend() {
    KickSession* s = fieldai::session();
    if (!s) return false;
    if (s->isEnemeyDribble) {
        const EnemeyDribbleAI* dribbler = nullptr;
        const engine::GameObject* who = nullptr;
        for (const auto& e : s->enemeys) {
            if (auto* d = fieldai::stateOf<EnemeyDribbleAI>(e.get())) {
                dribbler = d;
                who = e.get();
                break;
            }
        }
        // With the dribble flag set but no opponent in the dribbling state, he does nothing here,
        // even if the ball was also kicked out.
        if (!dribbler) return false;
        const Vector3 v = who->transform()->position() - myTrans->position();
        const float m = v.magnitude();
        if (m == 0) return false;
        // He is knocked off balance when running faster than about 2.6 m/s with the ball ahead of
        // him, while the dribbler, 0.6 to 1 m away, moves towards him. The angle above 90 degrees
        // expresses that last part, since v points from him to the dribbler.
        if (m > 0.6f && m < 1 && myRig->velocity().sqrMagnitude() > 7 &&
            angle(__meToBallDeltaPosNoY, myTrans->forward()) < 45 && angle(dribbler->dribbleDir, v) > 90) {
            myTrans->setForward(Vector3::Lerp(myTrans->forward(), v.normalized(), 0.5f));
            myRig->setVelocity(myRig->velocity() * 0.5f);
            // The fields are filled between setAI() and init(), so that init() starts with them in
            // place.
            auto* stagger = player->setAI<PlayerPlayAniAI>();
            stagger->stopMove = false;
            stagger->aniName = "RunStagger3";
            stagger->init();
            return true;
        }
    }
    if ((s->isKickBallOut || s->isEnemeyDribble) && __meToBallDisNoY <= 10) {
        fieldai::install<DefendKickBallOutAI>(*player);
        return true;
    }
    return false;
}

bool FriendPlayerAI::checkNeedTacleBallBack() {
    const KickSession* s = fieldai::session();
    if (!s || !s->isFirstBallReady) return false;
    const Vector3 q1 = p1();
    // Only a ball expected at most 1 m high, and a player moving at no more than 2.5 m/s, qualify.
    if (q1.y > 1 || myRig->velocity().sqrMagnitude() > 6.25f) return false;
    const Vector3 q = flat(q1 - myTrans->position());
    const float qq = q.sqrMagnitude();
    // The squared limits stand for a ring between 1 and 1.5 m around him; below, the ball must
    // exceed 6 m/s.
    if (qq <= 1 || qq >= 2.25f) return false;
    const Vector3 bv = flat(ballVel());
    if (bv.sqrMagnitude() <= 36) return false;
    const Vector3 f = myTrans->forward();
    // The ball must be within 30 degrees of straight behind him and travel across his facing,
    // between 55 and 125 degrees to it.
    if (std::abs(angle(f, q) - 180) < 30 && std::abs(angle(bv, f) - 90) < 35) {
        fieldai::install<TacleBallBackAI>(*player);
        return true;
    }
    return false;
}

bool FriendPlayerAI::checkNeedChaseBall() {
    const KickSession* s = fieldai::session();
    if (!s || !player->grounded || !s->isFirstBallReady) return false;
    if (s->willLose() && __meToBallDisNoY < 0.65f) return false;
    const float now = engine::Time::time();
    const float sinceShot = now - s->shootTime;
    // Someone already controls or is striking the ball in several of these cases, and a chase
    // would compete with him. The first 0.25 s after a shot are excluded as well.
    if (sinceShot < kLateChase || (levelData && levelData->useModel) || s->isDribble || s->holded ||
        s->isAcceptingBall || s->playShootingAni || (s->dontCatchBall && s->teamMates.size() == 1))
        return false;
    if (s->teamMates.size() == 1 && s->enemeys.empty()) return false;
    if (now - s->hitDoorOrKeeperTime < kLateChase) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // A far ball is normally left alone until beginChaseBallTime has passed. The exception is the
    // foremost team-mate when he is at least 3 m short of the ball in z, has it roughly ahead and
    // isn't the holder; he may go after half that time, 1.25 s by default.
    if (__meToBallDisNoY >= teammateChaseBallDis && sinceShot < beginChaseBallTime && !s->willLose() &&
        !s->hitSomthing()) {
        const engine::GameObject* front = status ? status->mostForwardFriend.get() : nullptr;
        const bool mayChase =
            front && front->transform()->position().z <= ballTrans->position().z - 3 &&
            fieldai::isPlayer(*this, front) && angle(__meToBallDeltaPosNoY, Vector3::forward) < 45 &&
            sinceShot > beginChaseBallTime * 0.5f && !fieldai::isPlayer(*this, s->HoldingBallTeamMate());
        if (!mayChase) return false;
    }
    // Order 0 is the nearest team-mate and -1 means there is no status to ask, so normally one
    // player chases.
    const int order = status ? status->getNearBallFriendOrder(gameObject()) : -1;
    bool chase = order == 0;
    if (order == 1 && status && !status->teamMates.empty() && status->teamMates[0]) {
        // The second nearest goes only if the first entry is in some other state and therefore
        // isn't making these decisions himself.
        chase = !fieldai::stateOf<FriendPlayerAI>(status->teamMates[0]->gameObject());
    }
    if (!chase && fieldai::isPlayer(*this, s->playerKicker.get()) && __meToBallDisNoY < 11) {
        const ACam* cam = KickSceneInit::enabledCam();
        // The kicker may also chase within 11 m under the corner camera, if the ball travels
        // within 60 degrees of the direction towards him.
        chase = cam && cam->isCornorCam() && angle(-__meToBallDeltaPosNoY, flat(ballVel())) < 60;
    }
    if (!chase) return false;
    moveToBallPos();
    return true;
}

void FriendPlayerAI::moveToBallPos() {
    _chaseControler.role = isEnemeyNear() ? RoleEnum::FORWARD : RoleEnum::MIDDLE;
    _chaseControler.update(false);
    // The flag limits this to one component per state, since the method runs on every frame of the
    // chase.
    if (!_randomWatchedBall && __meToBallDisNoY < kWatchAfterChase) {
        _randomWatchedBall = true;
        gameObject()->addComponent<RandomWatchBall>();
    }
}

bool FriendPlayerAI::isEnemeyNear() const {
    const KickSession* s = fieldai::session();
    const Vector3 me = myTrans->position();
    if (s) {
        for (const auto& e : s->enemeys) {
            if (e && (e->transform()->position() - me).sqrMagnitude() <= 16) return true;
        }
    }
    // Closeness to the goal counts too: within 10 m of it he is treated as pressed even with no
    // opponent inside 4 m. The chase role, the overhead kick and the header depend on this.
    return (GameConfig::doorPos - me).sqrMagnitude() <= 100;
}

bool FriendPlayerAI::checkAvoidDribblingBall() {
    const KickSession* s = fieldai::session();
    if (!s || !s->isDribble) return false;
    // Leaves him where he is when he is almost on the goal line or beyond it, or when the ball is
    // more than 3 m away.
    if (GameConfig::doorPos.z - myTrans->position().z <= 0.5f || __meToBallDisNoY > kDribbleRoom)
        return false;
    if (const DribbleAI* d = fieldai::stateOf<DribbleAI>(s->HoldingBallTeamMate()); d && d->isTurn)
        return false;
    const Vector3 away = flat(myTrans->position() - ballTrans->position()).normalized();
    const Vector3 target = myTrans->position() + away * kDribbleStep;
    // Stepping aside is given up if it would take him out of view.
    if (KickReferee::isBallOutOfCamera(target, 0)) return false;
    if (moveComp)
        moveComp->moveUpdate(target, player->maxSpd * 0.8f, 0.3f, ArriveMoveEnum::PRE_DECELERATE, false);
    if (playerAct)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 3,
                          false);
    return true;
}

bool FriendPlayerAI::checkNeedHandUp() {
    const KickSession* s = fieldai::session();
    if (!s || s->shootedNum > 0 || (!s->isAcceptingBall && !s->isDribble)) return false;
    if (s->isDribble) {
        const DribbleAI* d = fieldai::stateOf<DribbleAI>(s->HoldingBallTeamMate());
        // A dribble that is past its first touch or half finished is too late for a call.
        if (d && (d->dribbledNum() > 1 || d->dribbleProgress > 0.5f)) return false;
    }
    if (engine::Time::time() - _startTime < 0.1f) return false;
    // With three team-mates a player 12 m from the ball stays quiet, with two he may call, because
    // then only the 10 m limit below applies.
    if (__meToBallDisNoY < kHandUpNear && s->teamMates.size() > 2) return false;
    if (__meToBallDisNoY < kHandUpFar) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Only the second nearest calls, and only when nearly still and facing the ball.
    if (angle(myTrans->forward(), __meToBallDeltaPosNoY) > 30 || !status ||
        status->getNearBallFriendOrder(gameObject()) != 1 || myRig->velocity().sqrMagnitude() > 0.5f)
        return false;
    auto* hand = player->setAI<HandUpAI>();
    hand->resumeWhenAniDone = true;
    hand->init();
    return true;
}

bool FriendPlayerAI::checkNeedWatchBall() {
    const KickSession* s = fieldai::session();
    // While still drifting he turns towards his movement; the ball is watched only after his speed
    // falls to 0.5 m/s, when the remainder is zeroed.
    if (__myVelMagNoY > kWatchSpd) {
        myTrans->setForward(Vector3::Lerp(myTrans->forward(), __myVelNoY, engine::Time::deltaTime() * 5));
        return true;
    }
    myRig->setVelocity(Vector3::zero);
    if (playerAct) {
        playerAct->setDefendStand(s && s->willLose());
        playerAct->setLookAtTarget(ballTrans.get());
    }
    return true;
}
