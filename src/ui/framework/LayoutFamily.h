#pragma once
#include <string_view>

#include "engine/core/World.h"
#include "ui/framework/UiLayouts.h"

// A family of screens whose components join the world's loader the first time one of its layouts is
// copied: Family::of(world) registers them (over the families below it) and returns the loader.
template <class Family>
class LayoutFamily {
public:
    // A copy of the layout in the current world, under parent or at the root; null, logged, when missing.
    static engine::GameObject* instantiate(std::string_view path, engine::Transform* parent = nullptr) {
        registerHere();
        return UiLayouts::instantiate(path, parent);
    }
    template <class T>
    static T* create(std::string_view path) {
        registerHere();
        return UiLayouts::create<T>(path);
    }
    // Registers the components in the current world, if there is one.
    static void registerHere() {
        if (engine::World* world = engine::World::current()) Family::of(*world);
    }
};
