/*
 * Runs a dribble as a chain of touches. For each one nextDribble picks a direction, collects
 * facts, lets DribblePlanner turn them into distances, speed and time, sets the ball rolling and
 * starts a routine that runs the carrier to his target in the same time. The routine ends in
 * OnReachBall, which either asks for another touch or closes the dribble and hands over to a shot.
 * The session's isDribble flag is shared with the defenders, who switch states by it, and the
 * body's collider and gravity stay off during a run.
 */
#include "ai/shot/DribbleAI.h"

#include "ai/KickCommands.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/shot/DefendDribbleAI.h"
#include "ai/shot/DefendShootAI.h"
#include "ai/shot/DribblePlanner.h"
#include "ai/shot/StateUtil.h"
#include "controls/BallKeepMovingAfterDribble.h"
#include "controls/DribbleUtil.h"
#include "controls/FakeDribblingBall.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/HeadProcedulAni.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/SoundManager.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// The empty list is static so that the reference opponents() returns stays valid when there is no
// session.
const std::vector<engine::Ref<engine::GameObject>>& noPlayers() {
    static const std::vector<engine::Ref<engine::GameObject>> none;
    return none;
}

// A defender squaring up to the ball in the carrier's way.
bool blocksTheWay(const engine::GameObject& defender, Vector3 carrier, Vector3 facing, Vector3 ball) {
    const APlayer* body = defender.getComponent<APlayer>();
    const BaseAI* state = body ? body->currentAI.get() : nullptr;
    // A missing state casts to null in all three and so counts as not defending.
    const bool defending = dynamic_cast<const DefendDribbleAI*>(state) ||
                           dynamic_cast<const DefendShootAI*>(state) ||
                           dynamic_cast<const EnemeyPlayerAI*>(state);
    if (!defending) return false;
    const Vector3 p = defender.transform()->position();
    // He must face within 120 degrees of the ball, be less than 100 degrees off the carrier's
    // facing and stand within 1.1 of the ball.
    return Vector3::Angle(defender.transform()->forward(), StateUtil::flat(ball - p)) <= 120 &&
           Vector3::Angle(facing, StateUtil::flat(p - carrier)) < 100 && StateUtil::flatDis(p, ball) <= 1.1f;
}

}  // namespace

void DribbleAI::registerStarter() {
    // The start values are written before init, because init plays the first touch at once and
    // that touch reads them.
    DribbleAIKind::setStarter([](APlayer& holder, const DribbleStart& start) {
        DribbleAI* ai = holder.setAI<DribbleAI>();
        ai->firstDribbleDir = start.firstDribbleDir;
        ai->forceDribbleDir = start.forceDribbleDir;
        ai->isFromRunToBall = start.isFromRunToBall;
        ai->init();
    });
}

const std::vector<engine::Ref<engine::GameObject>>& DribbleAI::opponents() const {
    const KickSession* s = KickSession::instance();
    return s ? s->enemeysAndKeeper : noPlayers();
}

void DribbleAI::init() {
    KickSession* s = KickSession::instance();
    // Raised only for the user's side; OnReachBall lowers it again.
    if (s && player && player->isFriend()) s->isDribble = true;
    if (player && player->ani) {
        player->ani->play(StateNames::STAND_OR_RUN);
        // Undoes the pause that an earlier dribble may have left when it ended.
        player->ani->setPaused(false);
    }
    if (playerAct) playerAct->setAniControlBySpeed(true);
    if (myRig) myRig->setIsKinematic(false);
    if (ball) ball->setOnlyCollideGround(true);
    // A carrier who has just received the ball starts from half the dribbling speed, which the
    // planner gets as his last speed. It must be set before nextDribble.
    if (isFromAcceptBall) _lastDribbleSpd = dribbleSpd() * 0.5f;
    nextDribble();
    if (s) s->lastAction = ShootType::DRIBBLE;
}

void DribbleAI::setDribbleDir() {
    // firstDribbleDir is only a reference for the first touch, and later touches start from the
    // direction before. forceDribbleDir below replaces the computed result outright, including the
    // one-on-one lean. A zero vector means that neither was given.
    const Vector3 ref = _dribbledNum == 0 && firstDribbleDir != Vector3::zero ? firstDribbleDir : dribbleDir;
    if (player) dribbleDir = DribbleUtil::getDribbleDir(*player, ref);
    if ((player && DribbleUtil::is1v1(*player)) || isFrom1v1Pass)
        dribbleDir = Vector3::Lerp(dribbleDir, Vector3::forward, 0.5f);
    if (_dribbledNum == 0 && forceDribbleDir != Vector3::zero) dribbleDir = forceDribbleDir;
    dribbleDir = StateUtil::flat(dribbleDir).normalized();
}

bool DribbleAI::isEnableDir() const {
    return DribblePlanner::isEnableDir(dribbleDir, myTrans->position(), StateUtil::flat(myTrans->forward()));
}

// Ends the dribble when the direction is not allowed, through the normal OnReachBall path but
// after a delay.
void DribbleAI::refuse() {
    // Going past the limit makes OnReachBall's count test fail, so it must close the dribble and
    // cannot ask for another touch that would be refused again.
    _dribbledNum = _maxDribbleNum + 1;
    _lastDribbleSpd = dribbleSpd();
    engine::Ref<DribbleAI> self(this);
    invoke(
        "OnReachBall",
        [self] {
            // Only while the dribble is still the carrier's state.
            if (self && !self->_replaced && self->player && self->player->currentAI.get() == self.get())
                self->OnReachBall();
        },
        REFUSED_DELAY);
}

// Reads dribbleDir and _dribbledNum as they stand, so it belongs after setDribbleDir and before
// the count goes up.
DribbleTouchFacts DribbleAI::touchFacts() const {
    DribbleTouchFacts f;
    f.dribbleSpd = dribbleSpd();
    f.duration = duration;
    f.lastDribbleSpd = _lastDribbleSpd;
    f.maxSpd = maxSpd;
    f.dribbledNum = _dribbledNum;
    f.isFromAcceptBall = isFromAcceptBall;
    f.isDribbleKeeper = isDribbleKeeper;
    f.oneOnOne = (player && DribbleUtil::is1v1(*player)) || isFrom1v1Pass;
    f.canBoostJump = canBoostJump();
    f.jumped = jumped;
    f.staggered = staggered;
    f.targetPosOffset = targetPosOffset();
    f.dribbleDir = dribbleDir;
    f.carrierPos = myTrans->position();
    f.carrierFacing = StateUtil::flat(myTrans->forward());
    f.carrierSpeed = StateUtil::flatSpeed(*this);
    f.ballPos = ballTrans ? ballTrans->position() : f.carrierPos;

    const KickSession* s = KickSession::instance();
    if (s) {
        // This loop includes the keeper, while the next one looks at the field opponents alone.
        for (const auto& d : s->enemeysAndKeeper)
            if (d && blocksTheWay(*d, f.carrierPos, f.carrierFacing, f.ballPos)) f.blockerInWay = true;
        for (const auto& e : s->enemeys) {
            const APlayer* body = e ? e->getComponent<APlayer>() : nullptr;
            if (!body) continue;
            // The armature is preferred to the root when there is one, so the distance is to where
            // the body is drawn.
            const engine::Transform* at = body->armatureTrans ? body->armatureTrans.get() : e->transform();
            const Vector3 to = StateUtil::flat(at->position() - f.carrierPos);
            if (to.magnitude() < 1.25f && Vector3::Angle(f.carrierFacing, to) < 45)
                f.opponentCloseInFront = true;
        }
    }
    const auto& others = opponents();
    f.opponentWithin1_7 = MatchHelper::isPlayerNear(*myTrans, others, 1.7f);
    f.opponentWithin1_5 = MatchHelper::isPlayerNear(*myTrans, others, 1.5f);
    f.aheadInView = !ACam::isBallOutOfCamera(f.ballPos + dribbleDir * 6, 0);
    for (const auto& o : others) {
        if (!o) continue;
        const Vector3 to = StateUtil::flat(o->transform()->position() - f.carrierPos);
        // One man within 30 degrees of the new direction and nearer than 7 is enough to close the
        // cone.
        if (Vector3::Angle(to, dribbleDir) < 30 && to.magnitude() < 7) f.coneFree = false;
    }
    return f;
}

// Plays one touch. A refused direction returns before physics, ball or count are changed for it.
void DribbleAI::nextDribble() {
    _isSuddenChangeDir = false;
    setDribbleDir();
    if (!isEnableDir()) {
        refuse();
        return;
    }
    // The carrier is moved by set velocities until OnReachBall turns his collider and gravity back
    // on.
    useBodyPhysics(false);
    if (_dribbledNum == 0 && !isFromDribbleBall)
        StateUtil::playBallSound(SoundManager::bodyHitBallSound, 0.1f);

    const DribbleTouch t = DribblePlanner::plan(touchFacts());
    if (t.runJump) setTrigger("RunJump");
    if (t.runStagger2) setTrigger("RunStagger2");
    jumped = t.jumped;
    staggered = t.staggered;
    isJumpRun = t.isJumpRun;
    _lastDribbleSpd = t.speed;
    _isSuddenChangeDir = t.suddenChangeDir;
    dribbleDis = t.dribbleDis;
    ++_dribbledNum;
    // runToBall works out its line from startPos and _playerTargetPos, so both are stored before
    // the routine starts.
    startPos = myTrans->position();
    targetBallPos = t.targetBallPos;
    _playerTargetPos = t.playerTargetPos;

    rollBall(t.time, t.upSpeed, t.speed < dribbleSpd());
    // The former run is stopped first, so two routines never set his velocity at once.
    if (_cor) stopRoutine(_cor);
    _cor = startRoutine(runToBall(t.time));
    if (_dribbledNum == 1) firstTouchAnimation();
}

// Replaces the ball's rolling component with one for the new touch. Upward speed comes from the
// plan, else from the old roll, and a grounded ball with neither gets a random hop of up to 3.
void DribbleAI::rollBall(float time, float upSpeed, bool bigTurn) {
    if (!ball) return;
    float lift = upSpeed;
    if (auto* old = ball->getComponent<FakeDribblingBall>()) {
        if (lift == 0) lift = old->spdY;
        old->setEnabled(false);
        engine::destroy(old);
    }
    auto* roll = ball->gameObject()->addComponent<FakeDribblingBall>();
    roll->targetPos = targetBallPos;
    roll->time = time;
    // A touch of 0.3 s against a duration of 0.6 gives 0.5, which is raised to 0.7; without a
    // duration the scale is 1.
    roll->rotSpdScale = Mathf::Clamp(duration > 0 ? time / duration : 1.0f, 0.7f, 1.5f);
    // Tested on the planned speed and not on lift, so a bounce carried over from the old roll is
    // not taken for a chip.
    roll->isChipDribble = upSpeed > 0;
    roll->isBigTurn = bigTurn;
    if (ball->grounded && lift == 0) lift = engine::Random::Range(0.0f, 3.0f);
    roll->spdY = lift;
}

void DribbleAI::firstTouchAnimation() {
    if (!ballTrans || !player) return;
    const Vector3 facing = StateUtil::flat(myTrans->forward());
    const Vector3 ahead = myTrans->position() + facing * 2;
    const engine::Transform* left = StateUtil::shoe(basePlayer.get(), true);
    const engine::Transform* right = StateUtil::shoe(basePlayer.get(), false);
    const bool rightFoot =
        left && right &&
        Vector3::Distance(right->position(), ahead) > Vector3::Distance(left->position(), ahead);
    const float passAngle = Vector3::Angle(facing, StateUtil::flat(ballVelFromRunToBallToShoot));
    const auto touch = DribblePlanner::firstTouch(ballTrans->position().y, isFromAcceptBall, isFrom1v1Pass,
                                                  isFromRunToBall, passAngle, rightFoot);
    if (touch.headProcedural) {
        auto* head = gameObject()->addComponent<HeadProcedulAni>();
        head->type = HeadProcedulAni::DRIBBLING;
        head->headTrans = player->headTrans;
    }
    if (!touch.trigger.empty()) setTrigger(touch.trigger.c_str());
}

void DribbleAI::setTrigger(const char* name) {
    if (player && player->ani && player->ani->animator()) player->ani->animator()->setTrigger(name);
}

void DribbleAI::useBodyPhysics(bool on) {
    if (player && player->rootCollider) player->rootCollider->setEnabled(on);
    if (myRig) myRig->setUseGravity(on);
}

// Moves the carrier along a straight line to his target so that he arrives as the touch's time
// runs out. The line, pace and facing are fixed at the start.
engine::Routine DribbleAI::runToBall(float runTotalTime) {
    const float t0 = passedTime();
    const Vector3 line = StateUtil::flat(_playerTargetPos - startPos);
    const Vector3 dir = line.normalized();
    // Covering 3 in 0.6 s needs a pace of 5. After a sudden turn he starts from 0 instead, and
    // runSpeed brings him up.
    const float w = runTotalTime > 0 ? line.magnitude() / runTotalTime : 0.0f;
    float c = _isSuddenChangeDir ? 0.0f : w;
    const engine::Quaternion facing =
        engine::Quaternion::LookRotation(dir == Vector3::zero ? myTrans->forward() : dir);
    for (;;) {
        co_await NotPause();
        // Timed by passedTime from the start of the run. A total time of zero counts as finished,
        // so the first pass ends it.
        const float p = runTotalTime > 0 ? (passedTime() - t0) / runTotalTime : 1.0f;
        dribbleProgress = Mathf::Min(p, 1.0f);
        c = DribblePlanner::runSpeed(c, w, p);
        if (myRig && !myRig->isKinematic()) myRig->setVelocity(dir * c);
        const float k = DribblePlanner::turnWeight(_isSuddenChangeDir, _lastDribbleSpd, dribbleSpd(), rotSpd,
                                                   engine::Time::deltaTime());
        myTrans->setRotation(engine::Quaternion::Lerp(myTrans->rotation(), facing, k));
        // The uncapped value is tested after the last velocity and turn were applied, and
        // OnReachBall follows without waiting for another frame.
        if (p >= 1) {
            OnReachBall();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// Decides between another touch and the end of the dribble. The refused path comes here too.
void DribbleAI::OnReachBall() {
    if (_replaced || !player) return;
    // Done before the choice, so body physics is restored whichever way it goes.
    useBodyPhysics(true);
    const bool keepGoing = DribblePlanner::keepsGoingAfterTurn(_isSuddenChangeDir, myTrans->position(),
                                                               StateUtil::flat(myTrans->forward()));
    // The limit is inclusive: with a maximum of 3, a count of 3 may still go on and 4 may not. He
    // also needs permission to dribble and a reason, either the turn or an opponent's need.
    if (_dribbledNum <= _maxDribbleNum && DribbleUtil::canDribble(*player) &&
        (keepGoing || DribbleUtil::needDribble(*player))) {
        onNeedDribbleAgain();
        return;
    }
    KickSession* s = KickSession::instance();
    if (ball) {
        ball->resetKinematic();
        ball->setOnlyCollideGround(false);
    }
    // Sets the rolling speed before setLastBallVel below reads it, so the session records the new
    // velocity and not the one from the touch.
    letBallKeepMoving();
    if (!s) return;
    s->isDribble = false;
    // After too many passes the shot is taken automatically, and the return skips the user's turn
    // set up below.
    if (s->tooManyPass()) {
        KickCommands::setAutoShoot(*player, ballTrans ? ballTrans->position() : myTrans->position(), 0,
                                   nullptr);
        return;
    }
    s->reset();
    if (ballRig) s->setLastBallVel(ballRig->velocity());
    // Raised after reset, so that reset cannot clear it.
    s->isFirstBallReady = true;
    if (player->isFriend()) s->isDribble = false;
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player->ani) player->ani->setPaused(true);
    KickCommands::setShoot(*player);
    if (!s->onRecieveBallHandler.empty()) s->onRecieveBallHandler.invoke();
}

// Gives the ball a plain velocity along the last dribble direction and attaches a fresh component
// to maintain it.
void DribbleAI::rollOn(float speed) {
    if (!ball || !ballRig) return;
    ballRig->setVelocity(dribbleDir.normalized() * speed);
    // A keeper of an earlier touch would take the new speed for a strike.
    if (auto* old = ball->getComponent<BallKeepMovingAfterDribble>()) {
        old->setEnabled(false);
        engine::destroy(old);
    }
    ball->gameObject()->addComponent<BallKeepMovingAfterDribble>();
}

void DribbleAI::letBallKeepMoving() {
    rollOn(KEEP_ROLLING);
}
