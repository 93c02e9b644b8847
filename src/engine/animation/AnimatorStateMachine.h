#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace engine {

// A clip event crossed during an update, with the state that played it.
struct FiredAnimationEvent {
    int state = 0;
    const AnimationEvent* event = nullptr;
};

// The run-time side of a controller, free of scene objects: parameter values, the current state, the
// state faded into, and the pose they give.
//
// Times are normalised (1 = one length of the state; a looping state passes 1 at the end of its first
// cycle and goes on counting). A state entered by play or crossFade is shown at its start time in the next
// update and advances from the update after it. During a fade the old state stays current and keeps
// advancing; the new one becomes current when the fade completes. A fade started during a fade goes on
// from the pose shown at that moment. Transitions are checked only outside fades, one per update.
class AnimatorStateMachine {
public:
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }

    // The default state from its start, every parameter at its default.
    void reset();
    void play(int state, float normalizedTime);
    // A zero or negative duration plays at once.
    void crossFade(int state, float seconds, float normalizedOffset);
    // One frame; deltaTime is already scaled by the animator's speed. Clip events crossed are appended.
    void update(float deltaTime, std::vector<FiredAnimationEvent>& events);
    // The channels some state animates; the others hold the rest pose (blends skip them).
    const Pose& pose() const { return output_; }

    int currentState() const { return current_.state; }
    float currentNormalizedTime() const { return static_cast<float>(current_.time); }
    // -1 outside a fade.
    int nextState() const { return next_.state; }
    // Seconds of one pass at speed 1 (a blend's at the present parameter values).
    float stateLength(int state) const;

    float value(int parameter) const { return values_[static_cast<std::size_t>(parameter)]; }
    void setValue(int parameter, float v) { values_[static_cast<std::size_t>(parameter)] = v; }

private:
    struct Playback {
        int state = -1;
        double time = 0;            // normalised
        double previous = 0;        // before this update's advance
        bool fresh = false;         // entered since the last update: shown once before advancing
        bool includeStart = false;  // events at the start time are still due
    };
    struct BlendPick {
        std::size_t a = 0;
        std::size_t b = 0;
        float w = 0;  // weight of b
    };

    const AnimatorState& state(int index) const {
        return controller_->states()[static_cast<std::size_t>(index)];
    }
    double motionLength(const AnimatorState& s) const;
    BlendPick pick(const AnimatorState& s) const;
    void advance(Playback& p, float deltaTime) const;
    void collectEvents(Playback& p, std::vector<FiredAnimationEvent>& events) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t) const;
    bool fireTransition(std::vector<FiredAnimationEvent>& events);
    bool tryTransition(int index, std::vector<FiredAnimationEvent>& events);
    std::span<int> hints(int first, const AnimationClip& clip) {
        return {hints_.data() + first, static_cast<std::size_t>(clip.timelineCount())};
    }
    void sampleState(const Playback& p, Pose& out, Pose& scratch);
    void sample();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    Playback current_;
    Playback next_;
    double fadeElapsed_ = 0;
    double fadeDuration_ = 0;
    bool frozenSource_ = false;  // the fade starts from a snapshot, not from the current state
    Pose frozen_;
    Pose output_;
    Pose source_;
    Pose target_;
    Pose scratch_;
    std::vector<int> hints_;
};

}  // namespace engine
