#pragma once
#include "engine/core/System.h"
#include "platform/Http.h"

namespace engine {
class World;
}

// The game's one HTTP client. It belongs to the world and is polled at the start of every frame, so
// answers reach components on the main thread before their updates. Made on the first request of a
// world; requests still running when the world ends are dropped without their callbacks, so a callback
// never outlives the components that asked.
class HttpService : public engine::System {
public:
    static platform::Http& http(engine::World& world);

    void readInput() override { http_.poll(); }

private:
    platform::Http http_;
};
