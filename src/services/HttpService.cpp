/*
 * Finds the world's HTTP service or adds it on first use, for sharing one client.
 */
#include "services/HttpService.h"

#include <memory>

#include "engine/core/World.h"

platform::Http& HttpService::http(engine::World& world) {
    HttpService* service = world.system<HttpService>();
    if (!service) service = world.addSystem(std::make_unique<HttpService>());
    return service->http_;
}
