// KeeperAI's positioning: the moves tried once no save applies, and the stand point.
#include "ai/field/FriendRunForwardAI.h"
#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperAIParts.h"
#include "ai/keeper/KeeperFreeJumpAI.h"
#include "ai/shot/DribbleAI.h"
#include "core/ACam.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/MovePredict.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Mathf;
using engine::Vector3;
using Move = PlayerActForKeeper;

namespace {

using keeper_parts::flat;
using keeper_parts::kDoor;
using keeper_parts::runs;

bool cornorCam() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam && cam->isCornorCam();
}

// The first team-mate running forward at 2 m/s or more.
const engine::GameObject* forwardRunner(const KickSession& s) {
    for (const auto& mate : s.teamMates) {
        if (!mate || !runs<FriendRunForwardAI>(mate.get())) continue;
        const auto* body = mate->getComponent<engine::Rigidbody>();
        // A mate without a Rigidbody must be passed over here, because checkNeedMoveToCollidePoint
        // reads the body of the returned mate without testing it.
        if (body && body->velocity().magnitude() >= 2) return mate.get();
    }
    return nullptr;
}

// Unlike forwardRunner, this counts a mate at any speed, even one standing still.
bool anyForwardRun(const KickSession& s) {
    for (const auto& mate : s.teamMates) {
        if (mate && runs<FriendRunForwardAI>(mate.get())) return true;
    }
    return false;
}

}  // namespace

// z grows from the pitch into the goal, so this stops him 1.2 m behind the goal plane by writing
// his position back. His velocity is left as it is.
void KeeperAI::dontThroghtDoorNet() {
    Vector3 p = myPos();
    if (p.z > kDoor.z + 1.2f) {
        p.z = kDoor.z + 1.2f;
        myTrans->setPosition(p);
    }
}

// Sends the keeper to the predicted first-hand point of the flight. It also returns true when he
// already stands within 0.1 m of the target or only watches the ball, so true does not mean that
// he moved.
bool KeeperAI::checkNeedMoveToDropPoint() {
    const KickSession* s = session();
    if (s->isDribble || s->isAcceptingBall || !predict) return false;
    const BallDropPoint* hp = predict->getDropPoint(BallDropPointType::FIRST_HAND);
    const BallDropPoint* gp = predict->getDropPoint(BallDropPointType::DOOR);
    if (!hp || !gp) return false;
    const BallDropPoint& h = *hp;
    const Vector3 me = myPos();
    if (cornorCam() && h.pos.z - me.z < -3) return false;
    if (h.reachTime <= 0) return false;
    const float maxSpd = keeper->maxSpd;
    // He gives up a point that he can't run to in time, unless it lies goalward of him. At 5 m/s
    // with 1 s left, a point 6 m out in front needs 1.2 s and is dropped, while one behind him is
    // still run for.
    if (flat(h.pos - me).magnitude() / maxSpd > h.reachTime && !(h.pos.z > me.z)) return false;

    Vector3 target = h.pos;
    // velDeltaBySpin serves as an acceleration here: with 2 s to go, the target shifts by twice
    // its value.
    if (h.pos.z > kDoor.z + 0.5f) target = h.pos + ball->velDeltaBySpin * (0.5f * h.reachTime * h.reachTime);

    const Vector3 b = ballPos();
    const Vector3 v = ballVel();
    const float tall = keeper->keeperTall;
    const bool nearLine = Mathf::Abs(kDoor.z - me.z) < 2;
    bool overBar = false;
    // This is a ball now above his height that will drop behind the goal plane. If it drops over 2
    // m behind and he is within 2 m of the line, he stands and watches it; otherwise overBar only
    // opens the jump test below.
    if (gp->pos.z > kDoor.z && b.y > tall) {
        if (gp->pos.z > kDoor.z + 2 && nearLine) {
            setMoveType(Move::IDLE_MOVE);
            if (player->ani && player->ani->lastStateName() != "IdleOrRun")
                player->ani->crossFade("IdleOrRun", 0.35f);
            moveComp->rotateToDirection(b - me, 1.5f);
            if (playerAct) playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), b, 3);
            return true;
        }
        overBar = true;
    }
    if (overBar && nearLine && b.z < me.z && v.z > 0) {
        // v.z > 0 is tested first, so the division gives a time that is positive while the ball is
        // short of the line. A ball 4 m out at 8 m/s gives 0.5 s, inside the window for the jump.
        const float toLine = (kDoor.z - b.z) / v.z;
        const float above = b.y - tall;
        if (toLine > 0.1f && toLine < 0.8f && above > 0.3f && above < 2.5f && _meToBallDisNoY <= 3.5f &&
            Vector3::Angle(flat(v), flat(me - b)) <= 30) {
            setAI<KeeperFreeJumpAI>()->init();
            return true;
        }
    }
    // A target deeper than 0.35 m before the goal plane is pulled out to that depth. For an
    // incoming ball, x is taken where its line meets a plane 0.3 m out, so he stands on its path
    // and not level with a spot in the net. The start point is held to 0.35 m out to stay in front
    // of that plane.
    if (target.z > kDoor.z - 0.35f) {
        if (v.z > 0) {
            const Vector3 from{b.x, b.y, Mathf::Min(b.z, kDoor.z - 0.35f)};
            target.x =
                MatchHelper::getCollidePlanelPoint(from, v, kDoor + Vector3{0, 0, -0.3f}, Vector3::back).x;
            target.y = h.pos.y;
        }
        target.z = kDoor.z - 0.35f;
    }
    const float d = flat(target - me).magnitude();
    if (d <= 0.1f) return true;
    // Late means that half speed can't bring him within keeperRadius of the target in time: 3 m
    // with a radius of 0.5 and maxSpd 5 takes 2.5 / 2.5 = 1 s. Only when he is not late may he
    // shuffle at half speed while turning to the ball; otherwise he runs at full speed.
    const bool late = (d - keeper->keeperRadius) / (0.5f * maxSpd) > h.reachTime;
    const bool behindHim = Vector3::Angle(myTrans->forward(), flat(target - me)) > 90;
    if (!late && ((behindHim && h.reachTime < 2 && d < 2) || d < 0.2f)) {
        setMoveType(Move::STAND_MOVE_HOR);
        keeperMoveComp->horMoveUpdate(myTrans->forward(), target, 0.5f * maxSpd, 0.2f);
        moveComp->rotateToDirection(b - me, 3);
        return true;
    }
    setMoveType(b.y > tall && h.pos.z > kDoor.z + 0.5f ? Move::IDLE_MOVE : Move::STAND_MOVE);
    moveComp->moveUpdate(target, maxSpd, 0.1f, ArriveMoveEnum::PRE_DECELERATE);
    return true;
}

bool KeeperAI::checkNeedMoveToDribbleBall() {
    const KickSession* s = session();
    if (s->shootedNum <= 0 || !s->isDribble) return false;
    const engine::GameObject* holder = s->HoldingBallTeamMate();
    const DribbleAI* dribble = runs<DribbleAI>(holder);
    if (!dribble) return false;
    const Vector3 b = ballPos();
    const Vector3 me = myPos();
    if (Mathf::Abs(b.x - kDoor.x) > GameConfig::doorWidth / 2 + 3.5f) return false;
    const float maxSpd = keeper->maxSpd;
    const Vector3 dir = dribble->dribbleDir;
    // A dot product of zero or less means the ball has been carried level with him or past him. He
    // then runs sideways with it: dropping z from the direction puts the target at his own depth,
    // up to 2 m to the side.
    if (dir.z >= 0 && _meToBallDisNoY <= 3.5f && Vector3::Dot(flat(me - b), dir) <= 0) {
        setMoveType(Move::STAND_MOVE);
        moveComp->moveUpdate(me + Vector3{dir.x, dir.y, 0}.normalized() * 2, 0.9f * maxSpd, 0,
                             ArriveMoveEnum::PRE_DECELERATE);
        return true;
    }
    if (Vector3::Angle(flat(kDoor - b), holder->transform()->forward()) > 55) return false;
    bool opponentBeyond = false;
    for (const auto& e : s->enemeys) {
        if (e && e->transform()->position().z > b.z) opponentBeyond = true;
    }
    // He comes out only while no one in enemeys is goalward of the ball, and his target is at most
    // 1.5 m ahead of him: with the ball at z 32 and himself at 39, he heads for 37.5.
    if (_meToBallDis <= 10 && _meToBallDisNoY > 3.5f && !opponentBeyond) {
        setMoveType(Move::IDLE_MOVE);
        moveComp->moveUpdate({b.x, b.y, Mathf::Max(b.z, me.z - 1.5f)}, 0.9f * maxSpd, 0.5f,
                             ArriveMoveEnum::PRE_DECELERATE);
        return true;
    }
    return false;
}

void KeeperAI::lookAtBallX() {
    // The limit is a squared speed, so he must be slower than about 1.4 m/s, and a look already
    // under way is not replaced.
    if (!playerAct || playerAct->lookAtTarget() || myRig->velocity().sqrMagnitude() >= 2) return;
    playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballPos(), 5, true);
}

bool KeeperAI::checkNeedChaseBall() {
    const KickSession* s = session();
    if (!s || !keeper || !ballRig) return false;
    if (!s->isFirstBallReady || s->isEnemeyDribble || s->isDribble || s->isAcceptingBall) return false;
    if (s->playShootingAni && s->shootedNum <= 1) return false;
    const Vector3 b = ballPos();
    if (!MatchHelper::isInPenaltyArea(b)) return false;
    const Vector3 me = myPos();
    // The chase depth stops 0.5 m short of the goal plane, so following a ball over the line does
    // not take him into the goal.
    const float z = Mathf::Min(b.z, kDoor.z - 0.5f);
    const Vector3 v = ballVel();
    const float pace = flat(v).magnitude();
    const float maxSpd = keeper->maxSpd;
    float keep = 0.2f;
    // A ball goalward of him is chased at any pace. One in front must be within 6 m and either
    // slower than he runs, or low, under twice his speed and on a line that hits the keeper layer
    // within 4 m. The ray is cast only after the cheaper tests pass.
    if (z <= me.z) {
        if (flat(b - me).magnitude() >= 6) return false;
        bool comingAtHim = b.y < 1.5f && v.y < 4 && pace < 2 * maxSpd;
        if (comingAtHim)
            comingAtHim = engine::Physics::Raycast(b, flat(v).normalized(), 4, Layers::maskOf(Layers::KEEPER),
                                                   engine::QueryTriggerInteraction::Collide);
        if (!(pace < maxSpd || comingAtHim)) return false;
        keep = 0.35f;
    }
    setMoveType(Move::STAND_MOVE);
    moveComp->moveUpdate({b.x, b.y, z}, maxSpd, keep, ArriveMoveEnum::IMMDIATELY_STOP);
    return true;
}

bool KeeperAI::checkNeedMoveToCollidePoint() {
    const KickSession* s = session();
    if (s->isDribble || s->isAcceptingBall) return false;
    if (s->playShootingAni && s->shootedNum <= 1) return false;
    const Vector3 b = ballPos();
    const Vector3 me = myPos();
    if (const engine::Transform* waiting = s->waitToShootPlayer.get()) {
        // The ball is left to the waiting shooter when he is nearer to it than the keeper is.
        if ((waiting->position() - b).magnitude() < _meToBallDis) return false;
    }
    const KickLevelData* level = LevelDataGenerator::data();
    if (_meToBallDisNoY > 7 && s->shootedNum == 1 && level && level->is1v1Pass() && anyForwardRun(*s))
        return false;
    const BallDropPoint& c = getGoodCollidePoint(false);
    const float d = flat(c.pos - me).magnitude();
    if (_ballVelMagNoY > 14.5f && d < 2 && c.reachTime < 1) return false;
    if (_meToBallDisNoY > DifficultyUtil::getKeeperReactDis()) return false;
    if (!_isBallInDangerTrigger || !ballInFront() || c.reachTime <= 0 || c.reachTime > 3) return false;
    if (c.reachTime > 0.5f && me.z - b.z > 6) {
        if (const engine::GameObject* runner = forwardRunner(*s)) {
            const float dz = Mathf::Abs(runner->transform()->position().z - b.z);
            const float closing = runner->getComponent<engine::Rigidbody>()->velocity().z - ballVel().z;
            if (dz < 1.5f && dz / closing < 1 && dz < Mathf::Abs(me.z - b.z)) return false;
        }
    }
    const float maxSpd = keeper->maxSpd;
    const float radius = keeper->keeperRadius;
    // He keeps his facing and shuffles only to a near crossing that he roughly faces and can reach
    // at half speed: d 1.5, radius 0.5 and maxSpd 5 need 1 / 2.5 = 0.4 s.
    const bool side = d < 2.5f && c.reachTime < 2 && Vector3::Angle(myTrans->forward(), c.normal) <= 45 &&
                      c.reachTime >= (d - radius) / (0.5f * maxSpd);
    float turn = 10;
    // Closer than 0.3 of his radius he only turns to the ball. Otherwise he aims 0.5 m beyond the
    // crossing, but no nearer to the goal plane than 0.5 m.
    if (d >= 0.3f * radius) {
        Vector3 target = c.pos + flat(c.pos - me).normalized() * 0.5f;
        target.z = Mathf::Min(target.z, kDoor.z - 0.5f);
        target.y = 0;
        if (side) {
            setMoveType(Move::STAND_MOVE_HOR);
            keeperMoveComp->horMoveUpdate(myTrans->forward(), target, 0.5f * maxSpd, 0.75f);
            turn = 6;
        } else {
            setMoveType(Move::STAND_MOVE);
            // From 1 m upward a run returns before the turn to the ball at the end; on the last
            // metre he moves and turns in the same call.
            if (d >= 1) {
                moveComp->moveUpdate(target, maxSpd, 0.5f, ArriveMoveEnum::PRE_DECELERATE);
                return true;
            }
            moveComp->moveUpdate(target, maxSpd, 0.5f, ArriveMoveEnum::PRE_DECELERATE, true);
        }
    }
    moveComp->rotateTo(b, turn);
    return true;
}

bool KeeperAI::checkNeedRunToStandPoint() {
    const KickSession* s = session();
    if (cornorCam() && !s->isFirstBallReady) return false;
    const Vector3 b = ballPos();
    // While the shot animation plays he only turns to the ball, and false reports that no move was
    // chosen.
    if (s->playShootingAni) {
        moveComp->rotateTo(b, 5);
        return false;
    }
    const KickLevelData* level = LevelDataGenerator::data();
    if (!s->HoldingBallTeamMate() && level && level->is1v1()) return false;
    const float ballOut = kDoor.z - b.z;
    if (ballOut <= 1 || ballOut > 25) return false;
    const Vector3 me = myPos();
    const Vector3 v = ballVel();
    const float maxSpd = keeper->maxSpd;
    if (!s->isAcceptingBall && Vector3::Angle(flat(v), Vector3::forward) <= 120) {
        Vector3 stand;
        if (kDoor.z - me.z > 5) {
            stand = getStandPoint(0);
        } else if (s->isDribble) {
            stand = getStandPoint(1);
            // Against a dribble he does not fall back to a stand point that is farther from the
            // ball than he already is.
            if ((me - b).magnitude() < (stand - b).magnitude()) stand = me;
        } else {
            stand = getStandPoint(0.5f);
        }
        // The kept stand point changes only when the new one is over 1 m from it, so small
        // movements of the ball don't make him shuffle back and forth.
        if ((stand - _lastStandPoint).magnitude() > 1) _lastStandPoint = stand;
        // A stand point that lies against the ball's travel is not walked to: with the ball moving
        // at 3 m/s along +x and the point 1 m to -x, the product is -3 and he just turns.
        if (Vector3::Dot(_lastStandPoint - me, v) < 0) {
            moveComp->rotateTo(b, 5);
            return true;
        }
        setMoveType(Move::STAND_MOVE_HOR);
        keeperMoveComp->horMoveUpdate(myTrans->forward(), _lastStandPoint, 0.35f * maxSpd, 0.2f);
        moveComp->rotateToDirectionLerp(b - me, 5);
    } else {
        // The braking works per call, not per second: 2 m/s becomes 1.7, then 1.445.
        myRig->setVelocity(myRig->velocity() * 0.85f);
        moveComp->rotateTo(b, 5);
    }
    // The trigger waits until he is nearly still, at about 0.3 m/s or less, and faces the ball
    // within 30 degrees. _standTriggerd then keeps it from being set again on the next call.
    if (!_standTriggerd && myRig->velocity().sqrMagnitude() < 0.1f &&
        Vector3::Angle(myTrans->forward(), flat(b - me)) <= 30) {
        const DribbleAI* dribble = runs<DribbleAI>(s->HoldingBallTeamMate());
        const float dis = (b - me).magnitude();
        if ((s->isDribble && dribble && dribble->dribbleProgress < 0.1f && dis < 18.5f) ||
            (s->isAcceptingBall && dis < 15)) {
            if (player->ani && player->ani->animator()) player->ani->animator()->setTrigger("StandTrigger");
            _standTriggerd = true;
        }
    }
    return true;
}
