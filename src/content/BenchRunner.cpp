#include "content/BenchRunner.h"

#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/HeadProcedulAni.h"
#include "core/KickEnums.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"

void BenchRunner::start() {
    _move = getComponent<PlayerMove>();
    _ani = getComponent<AniControler>();
    _body = getComponent<BasePlayer>();
    _nextStrike = firstStrikeAt;
    _watchUntil = engine::Time::time() + pause;
    if (!_move || !_ani || !_body) setEnabled(false);
}

void BenchRunner::update() {
    if (_striking) return;
    float now = engine::Time::time();
    if (strikeEvery > 0 && now >= _nextStrike) {
        strike();
        return;
    }
    if (now < _watchUntil) {
        _move->decelerate();
        return;
    }
    if (_watching) {
        _watching = false;
        // Setting off on the outward leg, he glances down as a running state has him do.
        if (_towardTo && glances)
            gameObject()->addComponent<HeadProcedulAni>()->type = HeadProcedulAni::RUNNING;
    }
    if (_move->moveUpdate(_towardTo ? to : from, speed, 0, ArriveMoveEnum::PRE_DECELERATE)) {
        _towardTo = !_towardTo;
        _watching = true;
        _watchUntil = now + pause;
    }
}

// Standing, with the legs and trunk colliders following the strike's bones, as a shooting state has him.
void BenchRunner::strike() {
    _striking = true;
    _nextStrike += strikeEvery;
    ++_strikes;
    _move->stopMoveNow();
    _body->useBodyParts(true);
    engine::Ref<BenchRunner> self(this);
    _ani->crossFade(STRIKE_STATE, 0.1f, [self] {
        if (self) self->strikeDone();
    });
}

void BenchRunner::strikeDone() {
    _body->useBodyParts(false);
    _ani->crossFade(RUN_STATE, 0.2f);
    _striking = false;
}
