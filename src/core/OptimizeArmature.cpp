/*
 * Destroys the listed objects a frame apart, an empty entry also taking its frame, and finally
 * removes itself.
 */
#include "core/OptimizeArmature.h"

#include "engine/core/World.h"

engine::Routine OptimizeArmature::removeAll() {
    co_await engine::nextFrame();
    for (const auto& object : uselessObjects) {
        if (object) engine::destroy(object.get());
        co_await engine::nextFrame();
    }
    engine::destroy(this);
}

void OptimizeArmature::start() {
    startRoutine(removeAll());
}
