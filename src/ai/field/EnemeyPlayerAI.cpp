/*
 * Runs the defender's decisions, one frame at a time. Each update refreshes the ball figures,
 * handles shot defence, pause, end of kick and free-kick waiting, and then walks a priority list
 * of checks until one claims the frame. A check either moves him in place or installs another
 * state, which ends this one's work. The kick session and the players' status supply the shared
 * facts, above all his rank by distance to the ball, which decides who chases and who covers. Late
 * update then keeps bodies apart and turns the head.
 */
#include "ai/field/EnemeyPlayerAI.h"

#include <cmath>

#include "ai/field/EnemeyJumpUpAI.h"
#include "ai/field/EnemeyRunForwardFor1v1PassAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/RunToBallToAcceptAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/TurnBackAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MovePredict.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "core/RandomWatchBall.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "levelgen/DifficultyUtil.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kRotateSpd = 5;
constexpr float kFarFromBall = 19.552f;  // m: the cover and the last man give up beyond
constexpr float kWatchAfterChase = 8;    // m: the glances begin
constexpr float kOverlap = 0.6f;         // m
constexpr float kLookSqrSpd = 4;         // (m/s)²
// Leaves only the turn about the vertical axis free, so contacts cannot tip him over.
constexpr auto kUpright =
    engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;

}  // namespace

void EnemeyPlayerAI::start() {
    BaseAI::start();
    if (!player || !myRig) return;
    reactTime = DifficultyUtil::getEnemeyReactTime();
    // Scales the field in place, so running start twice on the same object would apply the scale
    // twice.
    chaseBallDis *= DifficultyUtil::getEnemeyChaseBallDisScale();
    _startTime = engine::Time::time();
    if (moveComp) moveComp->rotateSpd = kRotateSpd;
    if (basePlayer) basePlayer->useDefaultCollider();
    addHitBallHandler([this](BallTrigger& p, TouchPoint tp) { onHitBallTrigger(p, tp); });
    // Stay contacts go to the same handlers as first contacts, so a ball already touching him when
    // this state begins is still noticed.
    addHitBallStayHandler([this](BallTrigger& p, TouchPoint tp) { onHitBallTrigger(p, tp); });
    addCollideBallHandler([this] { onHitBallCollider(); });
    addCollideBallStayHandler([this] { onHitBallCollider(); });
    fieldai::enableAnimator(*this);
    if (const KickLevelData* d = fieldai::levelData()) levelData = *d;
    myRig->setConstraints(kUpright);
    myRig->setIsKinematic(false);
    if (playerAct) playerAct->setAniControlBySpeed(true);
    const KickSession* s = fieldai::session();
    // The chase speed is fixed here for the whole state: full speed if the first ball is ready,
    // otherwise 90 percent, such as 7.2 for a top speed of 8.
    if (ball)
        _chaseControler.init(*player, *ball, player->maxSpd * (s && s->isFirstBallReady ? 1.0f : 0.9f),
                             RoleEnum::DEFENDER);
    if (playerAct && ballTrans) playerAct->setLookAtTarget(ballTrans.get());
    if (moveComp) moveComp->currentSpd = moveCompInitSpd;
}

// The defend walk and the look target sit on playerAct, which outlives this state, so they are
// cleared for the next one.
void EnemeyPlayerAI::onReplace() {
    BaseAI::onReplace();
    if (!playerAct) return;
    playerAct->setDefendWalk(false);
    playerAct->setLookAtTarget(nullptr);
}

Vector3 EnemeyPlayerAI::ballVel() const {
    return ballRig ? ballRig->velocity() : Vector3::zero;
}
Vector3 EnemeyPlayerAI::p1() const {
    return predict ? predict->estPosOfdot1 : Vector3::zero;
}
Vector3 EnemeyPlayerAI::p3() const {
    return predict ? predict->estPosOfdot3 : Vector3::zero;
}
Vector3 EnemeyPlayerAI::p5() const {
    return predict ? predict->estPosOfdot5 : Vector3::zero;
}

// Rank 0 is the nearest. Without a status object the answer is -1, which fails the tests for rank
// 0 or 1 but passes those of the form "at most 2".
int EnemeyPlayerAI::nearBallOrder() const {
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    return status ? status->getNearBallEnemeyOrder(gameObject()) : -1;
}

int EnemeyPlayerAI::enemeyCount() const {
    const KickSession* s = fieldai::session();
    return s ? static_cast<int>(s->enemeys.size()) : 0;
}

void EnemeyPlayerAI::preCalData() {
    const Vector3 me = myTrans->position();
    takeBallFigures(me, ballTrans ? ballTrans->position() : me, myRig ? myRig->velocity() : Vector3::zero);
}

// Shot defence is tested before the pause, so he can enter it while the kick is frozen. The long
// condition stops at the first true check, which makes its order the priority; checkNeedReact near
// its head holds back everything after it, watching included.
void EnemeyPlayerAI::update() {
    if (_replaced || !player || !ballTrans) return;
    preCalData();
    if (checkNeedDefenceShoot()) return;
    if (checkPaused()) return;
    if (checkIsGameEnd() || checkWaitFreeKick()) return;
    if (playerAct) {
        playerAct->setDefendWalk(false);
        if (__myVelMagNoY > 0.1f) playerAct->setDefendStand(false);
    }
    if (checkNeedReact() || needUrgentAcceptBall() || needUrgentAcceptBallForFakeMovingBall() ||
        checkNeedTacleBallBack() || checkNeedTacleBall() || checkCanBePushAway() || checkNeedJump() ||
        checkNeedDefendDribble() || checkNeedBicycleSave() || checkCanDirectKickOut() ||
        checkNeedRunStagger() || checkNeedChaseBall() || checkNeedRunForward())
        return;
    checkNeedWatchBall();
}

void EnemeyPlayerAI::lateUpdate() {
    if (_replaced) return;
    avoidOverlapWithPlayers(kOverlap);
    lookAtBallX();
}

// Steps aside while playerAct has a look target of its own, and works only below 2 m/s, since the
// limit is a squared speed.
void EnemeyPlayerAI::lookAtBallX() {
    if (!playerAct || !ballTrans || playerAct->lookAtTarget()) return;
    if (!myRig || myRig->velocity().sqrMagnitude() >= kLookSqrSpd) return;
    const KickSession* s = fieldai::session();
    const bool oneAxis = !(s && s->isAcceptingBall);
    playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 5,
                      oneAxis);
}

void EnemeyPlayerAI::moveTo(Vector3 target, float spd, float keepDis) {
    if (moveComp) moveComp->moveUpdate(target, spd, keepDis, ArriveMoveEnum::PRE_DECELERATE, false);
}

void EnemeyPlayerAI::stagger(Vector3 towards) {
    myTrans->setForward(Vector3::Lerp(myTrans->forward(), towards.normalized(), 0.5f));
    myRig->setVelocity(myRig->velocity() * 0.5f);
    auto* next = player->setAI<PlayerPlayAniAI>();
    next->stopMove = false;
    next->aniName = "RunStagger3";
    next->init();
}

// Applies only before play, with the ball within 10 m and less than 2 m further along z than he
// is. With the ball at z 30 he defends from z 29 but not from z 27.
bool EnemeyPlayerAI::checkNeedDefenceShoot() {
    const KickSession* s = fieldai::session();
    if (!s || s->playing() || s->isDribble || (!s->isFirstBallReady && !s->isAcceptingBall)) return false;
    if (ballTrans->position().z - myTrans->position().z >= 2 || __meToBallDisNoY > 10) return false;
    fieldai::install<DefendShootAI>(*player);
    return true;
}

// A held ball counts as an end only while restoredForHold is unset; otherwise a player who has
// already recovered for the hold would be sent to recovery again.
bool EnemeyPlayerAI::checkIsGameEnd() {
    const KickSession* s = fieldai::session();
    if (!s || !(s->isEnd || (s->holded && !restoredForHold) || s->isLose() || s->isWin())) return false;
    fieldai::install<PlayerRestoreAI>(*player);
    return true;
}

// Returning true keeps him out of all later checks until the free kick is taken. The speed-control
// flag also marks that the standing animation has begun, so it is started once and not every
// frame; the first branch turns the control back on when the wait is over.
bool EnemeyPlayerAI::checkWaitFreeKick() {
    const KickSession* s = fieldai::session();
    if (!s || !playerAct) return false;
    if (s->shootedNum != 0 || s->lastAction != ShootType::FREE_KICK || !s->isFirstBallReady) {
        if (!playerAct->aniControlBySpeed()) playerAct->setAniControlBySpeed(true);
        return false;
    }
    if (playerAct->aniControlBySpeed()) {
        playerAct->setAniControlBySpeed(false);
        if (player->ani)
            player->ani->play(StateNames::STAND, nullptr, nullptr, engine::Random::Range(0.0f, 1.0f));
    }
    return true;
}

// With a reactTime of 0.4 and a multiplier of 1 he stays passive for 0.4 s after the shot, but
// only 0.2 s once the ball has come off the goal or a player.
bool EnemeyPlayerAI::checkNeedReact() const {
    const KickSession* s = fieldai::session();
    if (!s || !s->isFirstBallReady) return false;
    const float k = s->hitDoor || s->hitPlayer || s->dontCatchBall ? 0.5f : 1.0f;
    return engine::Time::time() - s->shootTime <= k * reactTime * reactTimeMultiper;
}

bool EnemeyPlayerAI::checkCanBePushAway() {
    return fieldai::pushedAwayByKicker(*this);
}

// Three answers by distance: a stagger when the dribbler cuts into him at close range, a turn when
// the nearest defender is being passed, and the dribble defence up to 12 m. The closer cases must
// come first, because the last one would cover them too.
bool EnemeyPlayerAI::checkNeedDefendDribble() {
    const KickSession* s = fieldai::session();
    if (!s || !player->grounded || !s->isDribble || (isPass() && s->shootedNum == 0)) return false;
    const engine::GameObject* holder = s->HoldingBallTeamMate();
    const DribbleAI* dribble = fieldai::stateOf<DribbleAI>(holder);
    if (!dribble) return false;
    const Vector3 v = holder->transform()->position() - myTrans->position();
    const float m = v.magnitude();
    // Two bodies on the same spot give no direction to compare, so the frame is left to the other
    // checks.
    if (m == 0) return false;
    const Vector3 f = myTrans->forward();
    const float sqSpd = myRig->velocity().sqrMagnitude();
    if (m > 0.6f && m < 1 && dribble->dribbleProgress <= 0.15f && sqSpd > 7 &&
        angle(__meToBallDeltaPosNoY, f) < 45 && angle(dribble->dribbleDir, v) > 90) {
        stagger(v);
        return true;
    }
    // The middle test asks for the ball to be roughly abreast of him: an angle of 120 degrees to
    // the dribble differs from 90 by 30 and passes, while 150 differs by 60 and fails.
    if (m < 1.8f && nearBallOrder() == 0 && sqSpd > 2 && angle(f, dribble->dribbleDir) > 145 &&
        std::abs(angle(-__meToBallDeltaPosNoY, dribble->dribbleDir) - 90) < 45 &&
        flat(dribble->targetBallPos - myTrans->position()).magnitude() > 1.1f) {
        auto* turn = player->setAI<TurnBackAI>();
        turn->delay = 0.15f;
        turn->turnDir = -dribble->dribbleDir;
        turn->init();
        return true;
    }
    if (m <= 12) {
        fieldai::install<DefendDribbleAI>(*player);
        return true;
    }
    return false;
}

// Catches a defender right beside or behind a kicker who is in the first 30 percent of his run to
// the ball, both facing within 30 degrees of each other. Unlike stagger(), it takes over the
// kicker's facing completely.
bool EnemeyPlayerAI::checkNeedRunStagger() {
    const KickSession* s = fieldai::session();
    const engine::GameObject* kicker = s ? s->playerKicker.get() : nullptr;
    if (!kicker || s->shootedNum != 0) return false;
    const RunToBallToAcceptAI* run = fieldai::stateOf<RunToBallToAcceptAI>(kicker);
    if (!run || run->progress > 0.3f) return false;
    const engine::Transform& k = *kicker->transform();
    const Vector3 v = k.position() - myTrans->position();
    if (v.magnitude() > 0.8f || angle(k.forward(), v) > 100 || angle(myTrans->forward(), k.forward()) > 30)
        return false;
    myTrans->setForward(k.forward());
    myRig->setVelocity(myRig->velocity() * 0.5f);
    auto* next = player->setAI<PlayerPlayAniAI>();
    next->stopMove = false;
    next->aniName = "RunStagger3";
    next->init();
    return true;
}

// First come the reasons not to chase, then the roles by rank: the nearest goes for the ball, the
// others support, cover or hold. Returning false passes the frame on to checkNeedRunForward.
bool EnemeyPlayerAI::checkNeedChaseBall() {
    const KickSession* s = fieldai::session();
    if (!s || !player->grounded || s->willLose()) return false;
    if (s->shootedNum == 0 && levelData && levelData->isCornorCam() && __meToBallDisNoY < 6.5f) return false;
    const Vector3 me = myTrans->position();
    const engine::GameObject* holder = s->HoldingBallTeamMate();
    if (s->isAcceptingBall && holder) {
        const Vector3 h = holder->transform()->position();
        const Vector3 v = me - h;
        const float m = v.magnitude();
        // He holds his place if he is within 1 m of the receiver, or within 2.5 m and on the goal
        // side of him, so that he does not leave a good marking position.
        if (m <= 1 || (m < 2.5f && angle(GameConfig::doorPos - h, v) < 45)) return false;
    }
    if (isPass() && s->shootedNum == 0) return false;
    const float now = engine::Time::time();
    if (now - s->hitDoorOrKeeperTime < 0.15f) return false;
    if (!s->isFirstBallReady && s->playerKicker) {
        const engine::Transform& k = *s->playerKicker->transform();
        const Vector3 w = me - k.position();
        // Both limits are squared: he stays within about 1.4 m of the kicker in any direction, and
        // within 4 m when in front of him.
        if (w.sqrMagnitude() <= 2 || (w.sqrMagnitude() <= 16 && angle(w, k.forward()) < 100)) return false;
    }
    if (isPass() && __meToBallDisNoY > chaseBallDis && now - s->shootTime < chaseBallDelay) return false;
    const int o = nearBallOrder();
    if (o == 0) {
        if (now - s->urgentAcceptTime < 0.6f && __meToBallDisNoY < 3) return false;
        chaseBall();
        return true;
    }
    const Vector3 b = ballTrans->position();
    const float top = player->maxSpd;
    const bool shot = s->shootedNum != 0;
    if (s->isAcceptingBall && shot &&
        ((o <= 2 && __meToBallDisNoY < 10) || (std::abs(me.x - b.x) < 10 && me.z - b.z > 7))) {
        moveTo(b, o >= 2 ? top * 0.8f : top, 0.5f);
        return true;
    }
    // The second man runs faster the further the nearest one is from the ball. With a top speed of
    // 8, a nearestEnemeyDis of 2 gives 6.8 * 0.4 = 2.72 and he runs; 1 gives 1.36, below the 1.8
    // limit, and he stays.
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    const float secondSpd =
        engine::Mathf::Lerp(0, top * 0.85f, (status ? status->nearestEnemeyDis : 0.0f) / 5);
    if (o == 1 && __meToBallDisNoY < (shot ? 8.0f : 4.0f) && secondSpd > 1.8f) {
        moveTo(b, secondSpd, 2.5f);
        return true;
    }
    if (s->isDribbleToShoot && me.z < b.z && __meToBallDisNoY < kFarFromBall) {
        moveTo(b, top * 0.9f, 0.5f);
        return true;
    }
    if (o == enemeyCount() - 1 && s->isDribbleToShoot && me.z - b.z > 6 && __meToBallDisNoY < kFarFromBall) {
        // The further the ball, the more he runs straight along negative z instead of at it: at 15
        // m the two directions weigh the same.
        const Vector3 way =
            Vector3::Lerp(__meToBallDeltaPosNoY.normalized(), Vector3::back, __meToBallDisNoY / 30);
        moveTo(me + way * 2, top * 0.73f, 0.5f);
        return true;
    }
    if (!s->isAcceptingBall) return false;
    // The ball has got past him, so he drops towards the goal in 2 m steps. The result is still
    // false, so the remaining checks run in the same frame.
    if (b.z - me.z > 0 && __meToBallDisNoY < 15) {
        moveTo(me + Vector3::forward * 2, top * 0.9f, 0.3f);
        if (playerAct) playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), b, 3, false);
    }
    return false;
}

void EnemeyPlayerAI::chaseBall() {
    _chaseControler.role = RoleEnum::DEFENDER;
    _chaseControler.update(false);
    // The flag lets the watching component be added once per state, though this runs every frame
    // of the chase.
    if (!_randomWatchedBall && __meToBallDisNoY < kWatchAfterChase) {
        _randomWatchedBall = true;
        gameObject()->addComponent<RandomWatchBall>();
    }
}

bool EnemeyPlayerAI::checkNeedRunForward() {
    const KickSession* s = fieldai::session();
    if (!s) return false;
    const int o = nearBallOrder();
    const Vector3 me = myTrans->position();
    const Vector3 b = ballTrans->position();
    const bool farthest = o == enemeyCount() - 1;
    // Each rank keeps its own distance behind the ball, so the defenders do not bunch up. Rank 2
    // with the ball at z 40 and himself at z 30 lags 10 m, more than 8, and runs to z 32.
    if (b.z - me.z > o + 6 && (farthest || s->shootedNum != 0)) {
        moveTo({me.x, 0, b.z - (o + 6)}, player->maxSpd * 0.85f, 0.5f);
        return true;
    }
    if (GameConfig::doorPos.z - me.z <= 8) return false;
    if (s->shootedNum != 0 && engine::Time::time() - s->shootTime >= 1) return false;
    if (s->teamMates.size() != 2 || !farthest) return false;
    const engine::GameObject* m = s->teamMates[1].get();
    if (!m) return false;
    const Vector3 mp = m->transform()->position();
    if (!(mp.z - me.z > 0.4f && std::abs(me.x - b.x) > 2.5f && std::abs(me.x - mp.x) > 0.55f)) return false;
    // The lane 5 m ahead must be free of players from both sides; one hit keeps him from starting
    // the run.
    engine::RaycastHit hit;
    const int mask = Layers::maskOf(Layers::FRIEND) | Layers::maskOf(Layers::ENEMEY);
    if (engine::Physics::SphereCast(me, 0.45f, Vector3::forward, hit, 5, mask)) return false;
    fieldai::install<EnemeyRunForwardFor1v1PassAI>(*player);
    return true;
}

// The fallback at the end of the list. Slow drift is stopped by zeroing the velocity, but the
// speed figure was taken at the start of the frame, so from 0.3 m/s the defend stand begins a
// frame later.
bool EnemeyPlayerAI::checkNeedWatchBall() {
    const KickSession* s = fieldai::session();
    if (__myVelMagNoY > 0.5f)
        myTrans->setForward(Vector3::Lerp(myTrans->forward(), __myVelNoY, engine::Time::deltaTime() * 5));
    else
        myRig->setVelocity(Vector3::zero);
    if (!s || !playerAct || __myVelMagNoY > 0.1f) return true;
    const bool near =
        nearBallOrder() <= 1 && __meToBallDisNoY < 10 && ballTrans->position().z - myTrans->position().z < 2;
    if (s->isAcceptingBall || near || s->isDribble) playerAct->setDefendStand(true);
    return true;
}

// The session's teamMates are his rivals here. A lone rival always counts as near, others within 5
// m, and so does a ball less than about 8 m from the goal line or beyond it.
bool EnemeyPlayerAI::isEnemeyNear() const {
    const KickSession* s = fieldai::session();
    if (!s) return false;
    if (s->teamMates.size() == 1) return true;
    const Vector3 me = myTrans->position();
    for (const auto& m : s->teamMates) {
        if (m && (m->transform()->position() - me).sqrMagnitude() <= 25) return true;
    }
    return ballTrans && ballTrans->position().z >= GameConfig::doorPos.z - 8;
}

bool EnemeyPlayerAI::otherPlayerJumpingNearMe() const {
    const KickSession* s = fieldai::session();
    if (!s) return false;
    for (const auto& e : s->enemeys) {
        if (!e || e.get() == gameObject()) continue;
        const EnemeyJumpUpAI* jump = fieldai::stateOf<EnemeyJumpUpAI>(e.get());
        // The limit is 1.65 m squared. Jumpers already marked as dropped do not count.
        if (jump && !jump->dropped &&
            (e->transform()->position() - myTrans->position()).sqrMagnitude() <= 2.7225f)
            return true;
    }
    return false;
}

bool EnemeyPlayerAI::isNearEnough() const {
    const KickSession* s = fieldai::session();
    const bool loose = s && (s->hitDoor || s->hitPlayer || s->dontCatchBall);
    return __meToBallDisNoY < (loose ? 20.0f : 18.0f);
}

// The argument is compared with squared distances, so a caller must pass 9 to mean 3 m. Equal
// distance counts against him.
bool EnemeyPlayerAI::isMostNearBallThanFowards(float sqrtDisToBall) const {
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    if (!status || !ballTrans) return true;
    for (const auto& t : status->teamMates) {
        if (t && flat(t->position() - ballTrans->position()).sqrMagnitude() <= sqrtDisToBall) return false;
    }
    return true;
}

void EnemeyPlayerAI::dontCollideWithForwards() {
    const KickSession* s = fieldai::session();
    if (!s) return;
    for (const auto& m : s->teamMates) {
        if (!m) continue;
        const Vector3 away = flat(myTrans->position() - m->transform()->position());
        // Shifts the position directly by 2 cm for each rival within 2 m, so several close rivals
        // add up in one call.
        if (away.magnitude() < 2) myTrans->setPosition(myTrans->position() + away.normalized() * 0.02f);
    }
}

float EnemeyPlayerAI::getNearestEnemeyPlayerDis() const {
    const KickSession* s = fieldai::session();
    // This large value is also the answer when there is no session or no rival, so callers can
    // compare it without a special case.
    float best = 10000;
    if (!s) return best;
    for (const auto& m : s->teamMates) {
        if (m) best = std::min(best, (m->transform()->position() - myTrans->position()).magnitude());
    }
    return best;
}

// With a rival near, he plans to meet the ball higher: for a height of 1.8 m the drop point is
// taken at 2.4 m, otherwise at 0.8 m.
Vector3 EnemeyPlayerAI::getFirstBallDropPoint() {
    if (!ball) return Vector3::zero;
    return ball->getDropPoint(isEnemeyNear() ? player->playerTall + 0.6f : player->playerTall - 1).pos;
}
