/*
 * Keeps a forecast of the ball's flight: where it crosses certain heights and where it will be
 * after a few fixed delays. start finds the ball and its body, and update then recomputes the
 * whole set from the current position and velocity. Gravity and spin come from the ball, with
 * fallbacks when there is none, and the flight formulas themselves are in BallPredictUtil. While a
 * recording plays the component switches itself off.
 */
#include "core/MovePredict.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallFlight.h"
#include "core/BallPredictUtil.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using engine::Vector3;

// The pointer leads to the component's own record, which the next update overwrites in place; copy
// what has to be kept.
BallDropPoint* MovePredict::getDropPoint(BallDropPointType type) {
    switch (type) {
        case BallDropPointType::FIRST_GROUND:
            return &_dp1;
        case BallDropPointType::SECOND_GROUND:
            return &_dp2;
        case BallDropPointType::FIRST_HAND:
            return &_dp0;
        case BallDropPointType::BOUNCE_HEAD:
            return &_dp3;
        case BallDropPointType::DOOR:
            return &_dp4;
        case BallDropPointType::FIRST_HEAD:
            return &_dp5;
    }
    return nullptr;
}

// Fills the record the caller passes and returns that same record, so other heights or flights can
// be asked for without touching the stored points.
BallDropPoint& MovePredict::getDropPoint(float y, Vector3 nowPos, Vector3 nowVel, float gravity,
                                         BallDropPoint& dp, bool useMaxTime) const {
    BallPredictUtil::dropPoint(y, nowPos, nowVel, gravity, drag, bounce, useMaxTime, dp);
    return dp;
}

Vector3 MovePredict::getEstBallPos(const BallBody& rig, float t, bool useSpin) const {
    // Position and velocity come from the given body, but gravity and spin come from the ball
    // found by flightBall.
    return BallPredictUtil::estimatePos(rig.position(), rig.velocity(), ballGravity(), ballSpin(), t, useSpin,
                                        bounce);
}

void MovePredict::start() {
    if (KickSession::playingRecording()) {
        // Leaving here keeps _myRig unset, so even a direct call of update would compute nothing.
        setEnabled(false);
        return;
    }
    _ball = getComponent<Ball>();
    _myRig = getComponent<BallBody>();
    if (!_myRig) engine::Log::error("MovePredict: the ball has no body; nothing is predicted");
    // The first forecast is made at once, so that it is there for readers before the first regular
    // update.
    update();
}

void MovePredict::update() {
    // Without a body the stored points keep their last values.
    if (!_myRig) return;
    float g = ballGravity();
    // The crossings below start from the transform's position, while the timed estimates read the
    // body's own.
    Vector3 pos = transform()->position();
    Vector3 vel = _myRig->velocity();
    getDropPoint(playerTallWithHand, pos, vel, g, _dp0, true);
    getDropPoint(playerTall, pos, vel, g, _dp5, true);
    getDropPoint(0.0f, pos, vel, g, _dp1, true);
    // The second landing starts from the place and velocity of the first, so _dp1 has to be
    // computed before it.
    getDropPoint(0.0f, _dp1.pos, _dp1.reachVel, g, _dp2, true);
    // This height lies 0.3 above doorHeight, so the point is where the ball comes down to just
    // over the goal's height.
    getDropPoint(GameConfig::doorHeight + 0.3f, pos, vel, g, _dp4, true);
    estPosOfdot1 = getEstBallPos(*_myRig, dot1, true);
    estPosOfdot5 = getEstBallPos(*_myRig, dot5, true);
    estPosOfdot3 = getEstBallPos(*_myRig, dot3, true);
}

const Ball* MovePredict::flightBall() const {
    // The fallback serves calls made before start has run and a component whose object carries no
    // Ball.
    return _ball ? _ball.get() : Ball::instance();
}

// Without a ball, the model's own gravity: never 0, which the crossings would divide by.
float MovePredict::ballGravity() const {
    const Ball* ball = flightBall();
    return ball ? ball->realGravity() : BallFlight::DEFAULT_EXTRA_GRAVITY + GameConfig::gravity;
}

Vector3 MovePredict::ballSpin() const {
    const Ball* ball = flightBall();
    // Without a ball the estimate is made with no spin.
    return ball ? ball->velDeltaBySpin : Vector3::zero;
}
