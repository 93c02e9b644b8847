#pragma once
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

// Runs frames of a world until done() holds, sleeping a little between frames so that a loopback server
// can answer; false after maxFrames or ten seconds.
inline bool pumpUntil(engine::World& world, const std::function<bool()>& done, int maxFrames = 3000) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; frame < maxFrames && std::chrono::steady_clock::now() < deadline; ++frame) {
        world.step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
