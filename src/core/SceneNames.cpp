/*
 * Hands a scene's name to the current world, if there is one.
 */
#include "core/SceneNames.h"

#include "engine/core/World.h"

void loadSceneByName(const char* name) {
    if (engine::World* world = engine::World::current()) world->loadScene(name);
}
