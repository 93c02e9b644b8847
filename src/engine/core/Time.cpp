/*
 * Reads and changes the clocks of the current world and keeps no state of its own, so a world must
 * be current whenever these are called. During a fixed step, time and deltaTime give the fixed
 * clock's values, so the same code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TimeState& Time::state() {
    return World::current()->timeState();
}

float Time::time() {
    const TimeState& s = state();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::deltaTime() {
    const TimeState& s = state();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
// Frames take a fixed real length here, so real time is the unscaled clock.
float Time::realtimeSinceStartup() {
    return static_cast<float>(state().unscaledTime);
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, which stops scaled time instead of reversing it.
    state().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float step) {
    // The step stays above zero: 0 or less becomes 0.0001.
    state().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    state().targetFrameRate = std::max(1, fps);
}
std::int64_t Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}

}  // namespace engine
