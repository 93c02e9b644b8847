/*
 * Serves screen layouts for a world: the game's components are added to that world's loader on
 * first use, and a template the world already holds under the path is copied in preference to
 * loading the layout.
 */
#include "ui/framework/UiLayouts.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/replay/ReplayLayouts.h"

engine::Layouts& UiLayouts::of(engine::World& world) {
    engine::Layouts& layouts = engine::Layouts::of(world);
    // This one name stands for both registrations below, so they are skipped for a loader that
    // already knows it.
    if (!layouts.hasComponent("BaseCanvas")) {
        registerFrameworkComponents(layouts);
        registerReplayComponents(layouts);
    }
    return layouts;
}

// Code-built templates first, as the engine's Assets does, then the layout files.
engine::GameObject* UiLayouts::instantiate(std::string_view path, engine::Transform* parent) {
    engine::World* world = engine::World::current();
    if (!world) {
        engine::Log::error("no world for the layout " + std::string(path));
        return nullptr;
    }
    if (world->hasTemplate(path)) return world->instantiate(path, parent);
    return of(*world).instantiate(path, parent);
}

void UiLayouts::missingComponent(engine::GameObject& root, std::string_view path) {
    engine::Log::error("layout " + std::string(path) + " has no screen component at its root");
    root.world().destroy(&root);
}
