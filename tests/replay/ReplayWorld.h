#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace replay_test {

// Frames of the world until the condition holds, sleeping a little between them so that worker threads
// get on; false after maxFrames.
inline bool pumpUntil(engine::World& world, const std::function<bool()>& condition, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return condition();
}

// Frames for a while, giving workers their time, whatever happens.
inline void pumpFor(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) {
        world.step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace replay_test
