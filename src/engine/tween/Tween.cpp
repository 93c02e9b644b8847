/*
 * Runs the life of one tween: delay, start, passes, completion. The setters store options and
 * return the handle for chaining; advance then consumes one frame's time, captures the start value
 * once, and turns elapsed time into an eased fraction for the subclass's apply. Callbacks run
 * inside advance, so alive is asked again after onStart and onUpdate before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Seconds of slack in delays and durations, so that whole frames of float time end them on time.
constexpr double kSlack = 1e-5;

}  // namespace

// hasTarget_ tells a tween made without a target from one whose target has since gone; both have
// an empty target_.
Tween::Tween(Object* target, float duration)
    : target_(target), hasTarget_(target != nullptr), duration_(duration) {}

Tween::Ptr Tween::setEase(Ease ease) {
    ease_ = ease;
    return self();
}
Tween::Ptr Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return self();
}
Tween::Ptr Tween::setLoops(int loops, LoopType type) {
    // Any negative count means endless, and 0 is raised to 1 pass.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return self();
}
Tween::Ptr Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return self();
}
Tween::Ptr Tween::setRelative(bool relative) {
    relative_ = relative;
    return self();
}
Tween::Ptr Tween::setLink(Object* object) {
    link_ = object;
    hasLink_ = object != nullptr;
    return self();
}
Tween::Ptr Tween::onStart(Callback callback) {
    // A tween that is over may already have been released, so a callback stored now could keep its
    // captures alive as long as the handle.
    if (active_) onStart_ = std::move(callback);
    return self();
}
Tween::Ptr Tween::onUpdate(Callback callback) {
    if (active_) onUpdate_ = std::move(callback);
    return self();
}
Tween::Ptr Tween::onComplete(Callback callback) {
    if (active_) onComplete_ = std::move(callback);
    return self();
}

float Tween::elapsedFraction() const {
    if (!started_) return 0;
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

float Tween::fraction(bool done) const {
    float p = done || duration_ <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    // Odd passes are mirrored before easing, so they retrace the same curve backwards. With two
    // Yoyo loops the tween ends on its start value.
    if (loopType_ == LoopType::Yoyo && pass_ % 2 == 1) p = 1 - p;
    return evaluateEase(ease_, p);
}

// Checked after every callback: one may kill the tween or destroy its target at once.
bool Tween::alive() {
    if (active_ && ((hasTarget_ && !target_) || (hasLink_ && !link_))) active_ = false;
    return active_;
}

bool Tween::advance(float deltaTime, float unscaledDeltaTime) {
    if (!alive()) return false;
    if (paused_) return true;
    double step = ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
    if (!started_) {
        delay_ -= step;
        if (delay_ > kSlack) return true;
        // Time beyond the delay counts towards the first step: a 0.05 s delay with 0.02 s frames
        // ends on the third frame and leaves 0.01 s. The max covers a delay ended by the slack,
        // where the rest would be negative.
        step = std::max(0.0, -delay_);
        delay_ = 0;
        started_ = true;
        // Captured before onStart, so what that callback changes does not alter the start value.
        capture();
        if (onStart_) onStart_();
        if (!alive()) return false;
    }
    elapsed_ += step;
    // Passes whose end has gone by restart (a long frame can span several).
    while (duration_ > 0 && elapsed_ + kSlack >= duration_ && !lastPass()) {
        // The remainder carries over: 0.25 s into endless 0.1 s passes leaves pass 2 at 0.05 s.
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        ++pass_;
    }
    bool done = lastPass() && elapsed_ + kSlack >= duration_;
    apply(fraction(done));
    if (onUpdate_) onUpdate_();
    if (!alive()) return false;
    if (!done) return true;
    // Cleared first, so onComplete already sees the tween as inactive.
    active_ = false;
    if (onComplete_) onComplete_();
    return false;
}

// A callback may hold a handle to its own tween; dropping it breaks that ownership cycle.
void Tween::release() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
}

}  // namespace engine
