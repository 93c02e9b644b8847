/*
 * Reads remote ad limits with a lower bound and reports developer mode, which is false without a
 * current world.
 */
#include "meta/AdRules.h"

#include <algorithm>

#include "career/RemoteConfigLoader.h"
#include "engine/core/World.h"

namespace AdRules {

int remoteAtLeast(std::string_view key, int absent, int least) {
    return std::max(least, RemoteConfigLoader::intOr(key, absent));
}

bool developmentRun() {
    engine::World* world = engine::World::current();
    return world && world->developerMode();
}

}  // namespace AdRules
