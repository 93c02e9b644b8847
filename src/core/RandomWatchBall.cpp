/*
 * Turns the player's head toward the ball for a short window after a random wait, as long as the
 * AI state found at start is still the current one. start() fixes that state and the wait;
 * lateUpdate() tests the state first, then the wait, then the window.
 */
#include "core/RandomWatchBall.h"

#include "core/MovePredict.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/KickPlaying.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

void RandomWatchBall::start() {
    playerAct = getComponent<PlayerAct>();
    rig = getComponent<engine::Rigidbody>();
    if (APlayer* p = getComponent<APlayer>()) orgAI = p->currentAI;
    _startTime = engine::Time::time();
    // With delayRatio 1 the wait is 0.3 to 0.75 s, with 2 it is 0.6 to 1.5 s.
    _watchBallDelayTime = engine::Random::Range(0.3f, 0.75f) * delayRatio;
}

bool RandomWatchBall::stillWanted() const {
    if (!playerAct || !orgAI || !isKickPlaying()) return false;
    APlayer* p = playerAct->player.get();
    return p && p->currentAI == orgAI.get();
}

void RandomWatchBall::lateUpdate() {
    if (!stillWanted()) {
        engine::destroy(this);
        return;
    }
    float now = engine::Time::time();
    if (now - _startTime <= _watchBallDelayTime) return;
    if (watchBallTime == 0) watchBallTime = now;
    Ball* ball = Ball::instance();
    // Past the window the component stays idle until the state changes.
    if (!ball || now - watchBallTime > duration) return;
    PlayerAct& act = *playerAct;
    act.lookAt(act.bodyTrans.get(), act.headTrans.get(), ball->transform()->position(), spd);
}
