/*
 * Plays a shared, constant controller: all changing values, playback times and pose buffers live
 * in the machine. An update advances the times, collects the events crossed, completes a finished
 * fade, tries transitions if no fade is running, and samples the pose last. The span from a
 * playback's previous time to its present one links these steps, as events and looping exit times
 * both count as passed within it. play and crossFade only record what to show; the pose and events
 * follow in the next update.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Normalised times this close below a whole number count as reached: a state of whole 60 fps frames ends
// in its last frame despite float frame times.
constexpr double kSnap = 1e-5;
// Seconds of slack in event and fade times.
constexpr double kSlack = 1e-5;
// Events one playback may fire in one update: a clip looped many times in a frame (a huge speed, or a
// time so large that adding a length no longer changes it) must not hang the frame or fill memory.
constexpr std::size_t kMaxEventsPerUpdate = 64;

}  // namespace

// hints_ is sized through the member controller_, not the parameter, which has been moved from by
// then. This relies on controller_ being declared before hints_.
AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), hints_(static_cast<std::size_t>(controller_->hintCount())) {
    // Every pose buffer at its full size from the start: no update allocates.
    const Pose& rest = controller_->skeleton().restPose();
    frozen_ = source_ = target_ = scratch_ = rest;
    reset();
}

// The output is the rest pose until the first update, since play samples nothing.
void AnimatorStateMachine::reset() {
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(p.defaultValue);
    output_ = controller_->skeleton().restPose();
    play(controller_->defaultState(), 0);
}

// Start and previous time are equal, so the span is empty; includeStart lets an event exactly at
// the start fire anyway. Clearing next_ drops any running fade.
void AnimatorStateMachine::play(int s, float normalizedTime) {
    current_ = {s, normalizedTime, normalizedTime, true, true};
    next_ = {};
    frozenSource_ = false;
}

void AnimatorStateMachine::crossFade(int s, float seconds, float normalizedOffset) {
    // Written as a negation so that NaN also plays at once.
    if (!(seconds > 0)) return play(s, normalizedOffset);
    // Only one source and one target can be held, so the blend shown last becomes the source. The
    // old current state still advances and fires events, but is no longer sampled.
    if (next_.state >= 0) {
        frozen_ = output_;
        frozenSource_ = true;
    }
    next_ = {s, normalizedOffset, normalizedOffset, true, true};
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

double AnimatorStateMachine::motionLength(const AnimatorState& s) const {
    if (s.clip) return s.clip->length();
    BlendPick p = pick(s);
    return s.blend[p.a].clip->length() * (1 - p.w) + s.blend[p.b].clip->length() * p.w;
}

float AnimatorStateMachine::stateLength(int index) const {
    const AnimatorState& s = state(index);
    double length = motionLength(s);
    // The sign of the speed does not matter: 2 s at speed -4 gives 0.5. Speed 0 gives the unscaled
    // length instead of dividing by zero.
    return static_cast<float>(s.speed != 0 ? length / std::fabs(s.speed) : length);
}

// Finds the two neighbours of the parameter value; outside the thresholds the end motion plays
// alone. With thresholds 0, 2, 6 and value 3 it gives motions 1 and 2 at weight (3 - 2) / (6 - 2)
// = 0.25.
AnimatorStateMachine::BlendPick AnimatorStateMachine::pick(const AnimatorState& s) const {
    float v = value(s.blendParameter);
    const std::vector<BlendMotion>& m = s.blend;
    std::size_t last = m.size() - 1;
    if (v <= m.front().threshold) return {0, 0, 0};
    if (v >= m[last].threshold) return {last, last, 0};
    for (std::size_t i = 0; i < last; ++i) {
        // The value is at least m[i]'s threshold and below the next one, so the divisor is above
        // zero even where thresholds repeat.
        if (v < m[i + 1].threshold)
            return {i, i + 1, (v - m[i].threshold) / (m[i + 1].threshold - m[i].threshold)};
    }
    return {last, last, 0};
}

// A fresh playback stays put for one update. Otherwise 0.1 s at speed 2 in a 0.5 s state adds 0.4.
void AnimatorStateMachine::advance(Playback& p, float deltaTime) const {
    if (p.fresh) return;
    p.previous = p.time;
    const AnimatorState& s = state(p.state);
    p.time += static_cast<double>(deltaTime) * s.speed / motionLength(s);
    double whole = std::ceil(p.time);
    if (whole - p.time < kSnap) p.time = whole;
}

// Must run after advance, once per playback and update: it clears the flags that hold back the
// first advance and admit events at the start.
void AnimatorStateMachine::collectEvents(Playback& p, std::vector<FiredAnimationEvent>& events) const {
    bool inclusive = p.includeStart;
    p.fresh = false;
    p.includeStart = false;
    const AnimatorState& s = state(p.state);
    const AnimationClip* clip = s.clip;
    if (!clip) {
        BlendPick b = pick(s);
        // A blend fires only the events of its heavier motion; at exactly 0.5 that is the second.
        clip = s.blend[b.w < 0.5f ? b.a : b.b].clip;
    }
    if (clip->events().empty()) return;
    double length = clip->length();
    double from = p.previous * length;
    double to = p.time * length + kSlack;
    // Time running backwards fires nothing.
    if (to < from) return;
    // The last span ended kSlack late, so this one opens kSlack late as well; an event near the
    // border fires once, not twice.
    from += inclusive ? -kSlack : kSlack;
    auto due = [&](double at) { return inclusive ? at >= from && at <= to : at > from && at <= to; };
    // Counted from the size on entry, as the list may already hold other events.
    const std::size_t cap = events.size() + kMaxEventsPerUpdate;
    for (const AnimationEvent& e : clip->events()) {
        if (!s.loop) {
            if (due(e.time) && events.size() < cap) events.push_back({p.state, &e});
            continue;
        }
        // First cycle worth testing, possibly one too early. With length 2, event at 0.5 and from
        // 5, k is 2: 4.5 is rejected by due and 6.5 comes next.
        double k = std::max(0.0, std::floor((from - e.time) / length));
        for (std::size_t cycle = 0; cycle < kMaxEventsPerUpdate && events.size() < cap; ++cycle) {
            double at = e.time + (k + static_cast<double>(cycle)) * length;
            if (!(at <= to)) break;
            if (due(at)) events.push_back({p.state, &e});
        }
    }
}

// All conditions must hold; an empty list does.
bool AnimatorStateMachine::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = value(c.parameter);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case ConditionMode::Less:
                holds = v < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case ConditionMode::NotEquals:
                holds = v != c.threshold;
                break;
            case ConditionMode::If:
                holds = v != 0;
                break;
            case ConditionMode::IfNot:
                holds = v == 0;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// A looping state offers an exit time below 1 once per cycle, as its time passes it; otherwise the exit
// time stays open once reached.
bool AnimatorStateMachine::exitTimeReached(const AnimatorTransition& t) const {
    if (!t.exitTime) return true;
    double exit = *t.exitTime;
    // Here the exit time counts whole passes too: 2.5 lies halfway through a looping state's third
    // cycle.
    if (!state(current_.state).loop || exit >= 1) return current_.time >= exit - kSnap;
    // The latest cycle whose exit point has been reached. For exit 0.75, going from 1.7 to 1.8
    // gives cycle 1, and 1.75 is past 1.7, so it is open; in the next update 1.75 is behind 1.8
    // and it is closed.
    double cycle = std::floor(current_.time - exit + kSnap);
    return cycle >= 0 && cycle + exit > current_.previous + kSnap;
}

bool AnimatorStateMachine::tryTransition(int index, std::vector<FiredAnimationEvent>& events) {
    const AnimatorTransition& t = controller_->transitions()[static_cast<std::size_t>(index)];
    if (!conditionsHold(t) || !exitTimeReached(t)) return false;
    // Triggers are used up only when the transition fires; a failed attempt leaves them set.
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
            setValue(c.parameter, 0);
    }
    // Worked out before current_ can be replaced, since a fraction refers to the state being left.
    double seconds = t.fixedDuration ? t.duration : t.duration * stateLength(current_.state);
    // Shown at its start in this very update, so it advances from the next one.
    Playback entered{t.to, 0, 0, false, true};
    if (seconds > 0) {
        next_ = entered;
        fadeElapsed_ = 0;
        fadeDuration_ = seconds;
        frozenSource_ = false;
        // update has already collected this frame's events, so those at the entered state's start
        // are taken here.
        collectEvents(next_, events);
    } else {
        current_ = entered;
        collectEvents(current_, events);
    }
    return true;
}

// Any-state transitions come before the current state's own, and the first that fires ends the
// search.
bool AnimatorStateMachine::fireTransition(std::vector<FiredAnimationEvent>& events) {
    for (int index : controller_->anyStateTransitions()) {
        if (tryTransition(index, events)) return true;
    }
    for (int index : state(current_.state).transitions) {
        if (tryTransition(index, events)) return true;
    }
    return false;
}

void AnimatorStateMachine::update(float deltaTime, std::vector<FiredAnimationEvent>& events) {
    bool fading = next_.state >= 0;
    advance(current_, deltaTime);
    if (fading) {
        // Checked before collectEvents clears fresh, so the fade clock starts only after the
        // target has been shown once.
        if (!next_.fresh) fadeElapsed_ = std::max(0.0, fadeElapsed_ + deltaTime);
        advance(next_, deltaTime);
    }
    // Before the fade completes, so the outgoing state still delivers the events of its last
    // frame.
    collectEvents(current_, events);
    if (fading) collectEvents(next_, events);
    if (fading && fadeElapsed_ >= fadeDuration_ - kSlack) {
        // The target keeps its time as it becomes current, so the motion does not jump. A
        // transition may fire in this same update.
        current_ = next_;
        next_ = {};
        frozenSource_ = false;
        fading = false;
    }
    if (!fading) fireTransition(events);
    sample();
}

void AnimatorStateMachine::sampleState(const Playback& p, Pose& out, Pose& scratch) {
    const AnimatorState& s = state(p.state);
    // Looping wraps, 2.25 to 0.25 and -0.25 to 0.75; otherwise the pose holds at either end.
    double phase = s.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
    const Pose& rest = controller_->skeleton().restPose();
    out = rest;
    if (s.clip) {
        s.clip->sampleClamped(static_cast<float>(phase * s.clip->length()), out, hints(s.hints, *s.clip));
        return;
    }
    BlendPick b = pick(s);
    const BlendMotion& first = s.blend[b.a];
    // Both motions share the phase, not the seconds: phase 0.5 samples a 1 s clip at 0.5 and a 0.6
    // s clip at 0.3, which keeps them in step.
    first.clip->sampleClamped(static_cast<float>(phase * first.clip->length()), out,
                              hints(first.hints, *first.clip));
    if (b.w <= 0) return;
    const BlendMotion& second = s.blend[b.b];
    scratch = rest;
    second.clip->sampleClamped(static_cast<float>(phase * second.clip->length()), scratch,
                               hints(second.hints, *second.clip));
    blendPoses(out, scratch, b.w, out, controller_->animatedBones());
}

void AnimatorStateMachine::sample() {
    if (next_.state < 0) {
        sampleState(current_, output_, scratch_);
        return;
    }
    sampleState(next_, target_, scratch_);
    if (!frozenSource_) sampleState(current_, source_, scratch_);
    // fadeDuration_ is above zero here, as a fade is set up only with a positive duration.
    float w = static_cast<float>(std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0));
    blendPoses(frozenSource_ ? frozen_ : source_, target_, w, output_, controller_->animatedBones());
}

}  // namespace engine
