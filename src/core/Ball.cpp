/*
 * Steers the ball's flight on top of its physics body. Each late step follows the session's pause,
 * gathers the ball's state, lets BallFlight work out a velocity and writes that back to the body.
 * start has to find the body first; without one the frame steps do nothing. reset marks the
 * beginning of a shot, and the moved distances are measured from the position it stores.
 */
#include "core/Ball.h"

#include "core/BallPredictUtil.h"
#include "core/MovePredict.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"

using engine::Vector3;

void Ball::awake() {
    _instance = this;
}

void Ball::onDestroy() {
    if (_instance == this) _instance.reset();
}

void Ball::start() {
    // A replay does not simulate the ball. Returning before the lookups leaves _rig empty, so
    // needDrop answers false.
    if (KickSession::isReplay) {
        setEnabled(false);
        return;
    }
    ObjectsInScene* objects = ObjectsInScene::instance();
    if (objects && objects->doorTrans) {
        _doorTrans = objects->doorTrans;
        door = _doorTrans->gameObject();
    } else {
        engine::Log::error("Ball: no goal in the scene; the dip aims at the fixed goal position");
    }
    _rig = getComponent<BallBody>();
    if (_rig) {
        // The collider's width is a diameter: 0.22 gives a radius of 0.11.
        _ballRadius = _rig->colliderWidth() * 0.5f;
    } else {
        engine::Log::error("Ball: no body; the flight model stays off");
    }
    _predict = getComponent<MovePredict>();
    dropRatio = 1;
    spinRatio = 1;
}

void Ball::reset() {
    // With the saved flag cleared, a ball reset during a pause comes out of it as a moving body.
    _isKinematicBeforePause = false;
    shootPos = transform()->position();
    _startTime = engine::Time::time();
    setEnableTail(true);
    // This one is cleared for each shot, while dropRatio and spinRatio keep their values across a
    // reset.
    dropRatioByTalent = 0;
}

void Ball::setEnableTail(bool on) {
    if (!tail) return;
    if (auto* trail = tail->getComponent<engine::TrailRenderer>()) trail->setEnabled(on);
}

void Ball::setVisible(bool on) {
    if (auto* mesh = getComponent<engine::MeshRenderer>()) mesh->setEnabled(on);
    setEnableTail(on);
}

void Ball::resetKinematic() {
    // Without this, the end of a pause could restore the old flag and freeze the body again.
    _isKinematicBeforePause = false;
    if (_rig) _rig->setKinematic(false);
}

void Ball::setOnlyCollideGround(bool on) {
    _onlyCollideGround = on;
    gameObject()->setLayer(Layers::getLayerMask(on ? Layers::ONLY_COLLIDE_GROUND : Layers::BALL));
}

MovePredict* Ball::predict() const {
    return _predict.get();
}

float Ball::movedDis() const {
    return (transform()->position() - shootPos).magnitude();
}

float Ball::movedDisNoY() const {
    // Dropping the height leaves the distance along the ground: a move of (3, 2, 4) counts as 5.
    Vector3 d = transform()->position() - shootPos;
    d.y = 0;
    return d.magnitude();
}

bool Ball::needDrop(Vector3 vel, Vector3 movedDis, Vector3 ballPos) const {
    if (!_rig) return false;
    return BallFlight::needDrop(flightState(), vel, movedDis, ballPos, realGravity(), velDeltaBySpin);
}

BallDropPoint& Ball::getDropPoint(float y) {
    Vector3 vel = _rig ? _rig->velocity() : Vector3::zero;
    if (MovePredict* p = predict())
        return p->getDropPoint(y, transform()->position(), vel, realGravity(), _dropPoint, true);
    // Without a predictor the default drag and bounce apply. The result is a reference to the
    // member, which a later call for another height overwrites.
    BallPredictUtil::dropPoint(y, transform()->position(), vel, realGravity(), MovePredict::DEFAULT_DRAG,
                               MovePredict::DEFAULT_BOUNCE, true, _dropPoint);
    return _dropPoint;
}

void Ball::update() {
    // During a pause the last velocities read in play stay available.
    if (_paused || !_rig) return;
    ballVel = _rig->velocity();
    ballAngleVel = _rig->angularVelocity();
}

void Ball::lateUpdate() {
    if (!_rig) return;
    // Comes before the step, so the velocity is read from and written to a body whose kinematic
    // state is settled for this frame.
    followPause();
    BallFlight::Step step = BallFlight::step(flightState(), engine::Time::deltaTime());
    velDeltaBySpin = step.velDeltaBySpin;
    _realGravity = step.realGravity;
    _hasStepped = true;
    _rig->setVelocity(step.velocity);
    // Read back from the body, so deltaVel compares what it held after two successive late steps
    // and includes changes made by collisions in between. From (0, 0, 20) to (0, -0.2, 19.9) it is
    // (0, -0.2, -0.1).
    Vector3 now = _rig->velocity();
    deltaVel = now - _lastVel;
    _lastVel = now;
}

// The body freezes while play pauses; velocities are not saved. Without a session nothing pauses.
void Ball::followPause() {
    KickSession* session = KickSession::instance();
    if (!session) return;
    // _paused lets each branch run only when the session's state changes, not on every frame.
    if (session->playing() && _paused) {
        _paused = false;
        // A body that was kinematic before the pause stays kinematic after it.
        _rig->setKinematic(_isKinematicBeforePause);
    } else if (!session->playing() && !_paused) {
        _paused = true;
        // Saved before the freeze and once per pause; saving again later would record the frozen
        // state itself.
        _isKinematicBeforePause = _rig->isKinematic();
        _rig->setKinematic(true);
    }
}

BallFlight::State Ball::flightState() const {
    BallFlight::State s;
    s.position = transform()->position();
    s.velocity = _rig ? _rig->velocity() : Vector3::zero;
    s.angularVelocity = _rig ? _rig->angularVelocity() : Vector3::zero;
    s.shootPos = shootPos;
    // Without a goal, doorPos keeps the default of BallFlight::State, as bounce does below without
    // a predictor.
    if (_doorTrans) s.doorPos = _doorTrans->position();
    s.ballRadius = _ballRadius;
    s.spinRatio = spinRatio;
    s.dropRatio = dropRatio;
    s.dropRatioByTalent = dropRatioByTalent;
    s.extraGravity = extraGravity;
    if (MovePredict* p = predict()) s.bounce = p->bounce;
    return s;
}
