/*
 * Turns a ball's contact with the net into a bulge. onHitNet filters contacts by place and speed,
 * then simEffect enables the matching cloth and launches simBall from the scale that start saved.
 * A one-second timer and the shrink routine can each end the launch, and both clear _hitted. A
 * revive or, in a replay, the recorder's first frame puts everything back, cloths included.
 */
#include "core/GoalNet.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/NetCloth.h"
#include "core/NetCollider.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "core/K4RReplayManager.h"

using engine::Vector3;

namespace {

constexpr const char* kDisableSimBall = "disableSimBall";
constexpr float kSimBallSpeed = 8.0f;

}  // namespace

void GoalNet::awake() {
    _instance = this;
}

void GoalNet::start() {
    for (auto& cloth : cloths) {
        if (cloth) cloth->setEnabled(false);
    }
    if (simBall) {
        orgScale = simBall->transform()->localScale();
        orgPos = simBall->transform()->position();
        simBall->setActive(false);
        if (!simBallRig) simBallRig = simBall->getComponent<engine::Rigidbody>();
    }
    findBall();
    if (KickSession* session = KickSession::instance()) {
        _session = session;
        // The handler holds a Ref and tests it, so a call after this goal is gone does nothing.
        _reviveToken = session->onReviveHandler.add([self = engine::Ref<GoalNet>(this)] {
            if (self) self->onRevive();
        });
    }
    K4RReplayManager* recorder = K4RReplayManager::instance();
    if (KickSession::isReplay && recorder) {
        _recorder = recorder;
        _firstFrameToken = recorder->onFirstFrame.add([self = engine::Ref<GoalNet>(this)] {
            if (self) self->onRevive();
        });
    }
}

void GoalNet::onDestroy() {
    if (_session) _session->onReviveHandler.remove(_reviveToken);
    if (_recorder) _recorder->onFirstFrame.remove(_firstFrameToken);
    // Another goal may have taken the slot in its awake, so only the current holder clears it.
    if (_instance == this) _instance.reset();
}

// The match ball may come into the scene after the goal.
bool GoalNet::findBall() {
    if (!ball) ball = Ball::instance();
    if (ball && !realBall) realBall = ball->gameObject();
    if (realBall && !realBallRig) realBallRig = realBall->getComponent<BallBody>();
    return ball && realBallRig;
}

void GoalNet::onHitNet(int dex) {
    if (dex < 0 || dex >= static_cast<int>(cloths.size()) || !cloths[static_cast<std::size_t>(dex)]) return;
    if (!findBall()) return;
    Vector3 pos = realBallRig->position();
    if (dex == NetCollider::NET_TYPE_SIDE_LEFT && !(leftTrans && pos.x >= leftTrans->position().x)) return;
    // The top counts only a ball at or above its plane that is not rising, so a shot striking it
    // from below makes no bulge. A missing marker transform rejects the hit.
    if (dex == NetCollider::NET_TYPE_TOP &&
        !(topTrans && pos.y >= topTrans->position().y && realBallRig->velocity().y <= 0))
        return;
    // The right side is judged by x alone; the other types also need the ball at or past the goal
    // line, z = 40.
    if (dex == NetCollider::NET_TYPE_SIDE_RIGHT) {
        if (!(rightTrans && pos.x <= rightTrans->position().x)) return;
    } else if (!(pos.z >= GameConfig::doorPos.z)) {
        return;
    }
    Vector3 vel = ball->ballVel;
    if (vel.magnitude() < 0.5f) return;
    simEffect(vel, dex, pos);
    // Hits are recorded while the count is 0, 1 or 2, so at most three go into a recording before
    // onRevive sets it back.
    if (KickSession::isReplay || _addedEventsNum > 2) return;
    if (K4RReplayManager* recorder = K4RReplayManager::instance())
        recorder->addEvent(
            K4RReplayEventData(K4RReplayEventData::NET_HIT, recorder->lastFrame(), dex, vel, pos));
    ++_addedEventsNum;
}

void GoalNet::simEffect(Vector3 ballVel, int dex, Vector3 ballPos) {
    if (!simBall || dex < 0 || dex >= static_cast<int>(cloths.size())) return;
    engine::Transform* sim = simBall->transform();
    sim->setLocalScale(orgScale);
    simBall->setActive(true);
    // A hit that comes while _hitted is still set launches the ball at half size.
    if (_hitted) sim->setLocalScale(orgScale * 0.5f);
    Vector3 w = ballVel.normalized() * kSimBallSpeed;
    if (NetCloth* cloth = cloths[static_cast<std::size_t>(dex)].get()) cloth->setEnabled(true);
    Vector3 v = w;
    if (dex != NetCollider::NET_TYPE_TOP) {
        // A flat shot along z gives w = (0, 0, 8). Below a height of 0.3 it leaves with v = (0, 3,
        // 8), higher up with (0, 0, 8).
        v.y = 0.5f * w.y < 3 && ballPos.y < 0.3f ? 3.0f : 0.5f * w.y;
        v.z = std::max(w.z, 3.0f);
    }
    if (simBallRig) simBallRig->setVelocity(v);
    sim->setPosition({ballPos.x, std::max(0.3f, ballPos.y), ballPos.z});
    // Drops the timer of an earlier hit, which would otherwise hide the new launch too soon.
    cancelInvoke(kDisableSimBall);
    invoke(
        kDisableSimBall, [this] { disableSimBall(); }, 1.0f);
    // Slower balls shrink faster: at speed 3 the factor is about 0.95 and a scale of 1 falls to
    // 0.1 in some 45 frames. Near speed 6 the ball hardly shrinks and the timer ends the bulge.
    float f = engine::Mathf::Lerp(0.9f, 0.9999f, ballVel.magnitude() / 6.0f);
    stopAllRoutines();
    startRoutine(shrink(f));
    _hitted = true;
}

engine::Routine GoalNet::shrink(float factor) {
    while (simBall && simBall->transform()->localScale().x > 0.1f) {
        simBall->transform()->setLocalScale(simBall->transform()->localScale() * factor);
        co_await engine::nextFrame();
    }
    reset();
}

void GoalNet::disableSimBall() {
    if (simBall) simBall->setActive(false);
    _hitted = false;
}

void GoalNet::reset() {
    _hitted = false;
    if (!simBall) return;
    simBall->setActive(false);
    simBall->transform()->setPosition(orgPos);
}

// Goes further than reset: it also stops the timer and the routine, so neither can act on the next
// kick.
void GoalNet::onRevive() {
    reset();
    cancelInvoke(kDisableSimBall);
    stopAllRoutines();
    _addedEventsNum = 0;
    for (auto& cloth : cloths) {
        if (cloth) cloth->setEnabled(false);
    }
}
