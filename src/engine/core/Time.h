#pragma once
#include <cstdint>

namespace engine {

// The world's clock. Frames advance by a fixed 1 / targetFrameRate, scaled by
// timeScale, so a run is the same every time.
struct TimeState {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // unscaled seconds since start
    double fixedTime = 0;     // scaled time of the last physics step
    float deltaTime = 0;      // scaled length of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;  // inside fixedUpdate or the physics step
};

// Static facade over the current world's clock, as game code reads it.
class Time {
public:
    // Inside a physics step these give the step's time and length.
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    static float fixedTime();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    static TimeState& state();
};

}  // namespace engine
