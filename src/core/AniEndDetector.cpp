/*
 * Polls the animator at start and in each late step, comparing its current state with the awaited
 * one. Each check either waits on, reports the start once, or finishes and calls onDone; giving up
 * also ends in onDone, so the waiting caller can continue. create first finishes any older
 * detector on the same object. Since removal comes later than finish, _over keeps a finished
 * detector silent in between.
 */
#include "core/AniEndDetector.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

AniEndDetector* AniEndDetector::create(engine::Animator* animator, std::string_view stateName,
                                       Callback onDone, Callback onStart, float fadeSeconds) {
    if (!animator) {
        engine::Log::error("AniEndDetector: no animator for " + std::string(stateName));
        return nullptr;
    }
    cancel(animator);
    if (!animator->hasState(stateName)) {
        engine::Log::error("AniEndDetector on " + animator->name() + ": no state " + std::string(stateName));
        return nullptr;
    }
    auto* d = animator->gameObject()->addComponent<AniEndDetector>();
    d->animator = animator;
    d->stateName = stateName;
    d->onDone = std::move(onDone);
    d->onStart = std::move(onStart);
    d->_fadeSeconds = fadeSeconds;
    // The state current at the time of the request is the baseline, so the first move away from it
    // restarts the wait.
    d->_lastCurrent = animator->currentStateName();
    return d;
}

void AniEndDetector::cancel(engine::Animator* animator) {
    if (!animator) return;
    // finish only marks a detector for removal: the object's list stays as it is while walked.
    for (const auto& c : animator->gameObject()->components()) {
        if (auto* old = dynamic_cast<AniEndDetector*>(c.get())) old->finish();
    }
}

void AniEndDetector::finish() {
    if (_over) return;
    _over = true;
    // Emptying the callbacks releases what they captured without waiting for the component's
    // removal.
    onDone = nullptr;
    onStart = nullptr;
    engine::destroy(this);
}

void AniEndDetector::start() {
    _startTime = engine::Time::time();
    // Catches a state that is already current, without charging a frame to the wait.
    check(false);
}

void AniEndDetector::lateUpdate() {
    check(true);
}

void AniEndDetector::onDestroy() {
    onDone = nullptr;
    onStart = nullptr;
}

void AniEndDetector::check(bool countTime) {
    if (_over) return;
    engine::Animator* a = animator.get();
    if (!a) {
        finish();
        return;
    }
    // While the animator is switched off the wait stands still as well.
    if (!a->isActiveAndEnabled()) return;
    const std::string& current = a->currentStateName();
    if (current != stateName) {
        if (_seen) return;  // it played and was left: waits for it to come back
        if (current != _lastCurrent) {
            _lastCurrent = current;
            _waited = 0;
        } else if (countTime) {
            _waited += engine::Time::deltaTime() * a->speed();
        }
        // For a 2 s state entered by a 0.5 s fade, the wait must exceed 2 + 0.5 + 1 = 3.5 s.
        if (_waited <= a->stateLength(stateName) + _fadeSeconds + kNeverPlayedMargin) return;
        // The animator stopped short of it (a transition took over, or another state was played): the
        // caller goes on.
        engine::Log::warning("AniEndDetector on " + name() + ": " + stateName + " never played; done anyway");
        // Moved out before finish, which would clear it, and called last: the callback may request
        // another state and then meets a detector that is already over. onStart is not called on
        // this path.
        Callback done = std::move(onDone);
        finish();
        if (done) done();
        return;
    }
    _seen = true;
    if (onStart) {
        Callback started = std::move(onStart);
        // Moving from a std::function leaves its content unspecified; clearing it makes sure the
        // start is reported once.
        onStart = nullptr;
        started();
        if (_over) return;  // the start callback asked for something newer
    }
    // A state already at its end when first seen reports its start and its end in the same check.
    if (a->currentNormalizedTime() < 1) return;
    Callback done = std::move(onDone);
    finish();
    if (done) done();
}
