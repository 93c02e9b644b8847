#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Tells when an animator state starts (the first frame it is current, so after a fade into it) and when
// it is done (normalised time 1; a looping state at the end of its first cycle). One per animator: a new
// one replaces the old, whose callbacks are then never called.
class AniEndDetector : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Animation time allowed beyond the state's length and fade before a state that never becomes
    // current is given up, counted from the animator's last change of state: states on the way to it
    // (a dive's fly and drop before its get-up) hold the give-up off.
    static constexpr float kNeverPlayedMargin = 1.0f;

    engine::Ref<engine::Animator> animator;
    Callback onDone;
    Callback onStart;
    std::string stateName;

    // fadeSeconds: the fade that was asked for into the state, counted into the give-up time. A state the
    // animator lacks is an error: the older detector is still dropped, and null comes back.
    static AniEndDetector* create(engine::Animator* animator, std::string_view stateName, Callback onDone,
                                  Callback onStart, float fadeSeconds = 0);
    // The detectors of the animator's object are dropped without calling anything.
    static void cancel(engine::Animator* animator);

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    // countTime: this call closes the frame (the late step, not the start).
    void check(bool countTime);
    void finish();

    float _startTime = 0;
    float _fadeSeconds = 0;
    float _waited = 0;  // animation seconds since the animator last changed state, before it was current
    std::string _lastCurrent;  // the animator's current state when last checked
    bool _seen = false;
    bool _over = false;
};
