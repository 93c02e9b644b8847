/*
 * Plays the listed states in turn, wrapping after the last, and poses the animator's own transform
 * to match. start() must find an animator and at least one state, or it disables the component.
 * After that, each update() may advance the state, then recomputes roll, pitch and offset from the
 * state's name and age.
 */
#include "content/StateCycler.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

float ramp(float t, float over) {
    return std::clamp(t / over, 0.0f, 1.0f);
}

}  // namespace

StateCycler::Attitude StateCycler::attitude(const std::string& state, float t) {
    // rfind from position 0 matches only at the start, so this is a prefix test.
    if (state.rfind("Save", 0) != 0 || has(state, "GetUp") || has(state, "Close") || has(state, "Urgent") ||
        has(state, "Press"))
        return {};
    if (has(state, "Back")) {
        if (has(state, "Fly"))
            return {0,
                    40 * ramp(t, 0.4f),
                    {0, 0.5f * std::sin(engine::Mathf::PI * ramp(t, 0.6f)), -0.3f * ramp(t, 0.5f)}};
        // Pitch starts at 40, where the backward flight ends, and reaches 85 after 0.3 s.
        return {0, 40 + 45 * ramp(t, 0.3f), {0, 0.12f, -0.4f}};
    }
    // Sideways: the model's -x is his left, where the unmirrored dives go.
    if (has(state, "Fly")) {
        // Half a sine: at 0.35 s the lift peaks at 0.55, giving roll 78 and offset (-0.7, 0.7, 0).
        float lift = 0.55f * std::sin(engine::Mathf::PI * ramp(t, 0.7f));
        return {78 * ramp(t, 0.35f), 0, {-1.0f * ramp(t, 0.5f), 0.15f + lift, 0}};
    }
    if (has(state, "Drop")) return {84, 0, {-1.0f, 0.15f + 0.25f * (1 - ramp(t, 0.33f)), 0}};
    return {88, 0, {-1.0f, 0.15f, 0}};
}

void StateCycler::start() {
    animator_ = gameObject()->getComponentInChildren<engine::Animator>();
    if (!animator_ || states.empty()) {
        // update() would otherwise use a null animator or take a remainder by zero.
        setEnabled(false);
        return;
    }
    // Named states stay put: nothing hands them back to the speed blend.
    for (const char* flag : {"RunOrStandBool", "RunOrIdleBool", "MoveHorOrStandBool"}) {
        if (animator_->controller()->findParameter(flag) >= 0) animator_->setBool(flag, false);
    }
    enter(0);
}

void StateCycler::update() {
    float now = engine::Time::time();
    // Entering first makes the new state's age 0, so its pose never uses the old state's time.
    if (now - entered_ >= period) enter((index_ + 1) % states.size());
    Attitude a = attitude(current(), now - entered_);
    engine::Transform* model = animator_->transform();
    model->setLocalRotation(engine::Quaternion::Euler({-a.pitch, 0, a.roll}));
    model->setLocalPosition(a.offset);
}

void StateCycler::enter(std::size_t index) {
    index_ = index;
    entered_ = engine::Time::time();
    const engine::AnimatorController* c = animator_->controller();
    if (c->findParameter("Speed") >= 0) animator_->setFloat("Speed", 0.75f);
    if (c->findParameter("HorSpeed") >= 0) animator_->setFloat("HorSpeed", 0.9f);
    animator_->play(current(), 0);
}
