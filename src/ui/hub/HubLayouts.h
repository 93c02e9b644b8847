#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/framework/UiLayouts.h"

namespace engine {
class Layouts;
class World;
}  // namespace engine

// The layouts of the hub, the slot screen, the career screens of the new-career road and the tutorial:
// the framework's loader with these screens' components registered too.
class HubLayouts {
public:
    static engine::Layouts& of(engine::World& world);
    // A copy of the layout in the current world, under parent or at the root; null, logged, when missing.
    static engine::GameObject* instantiate(std::string_view path, engine::Transform* parent = nullptr);
    template <class T>
    static T* create(std::string_view path) {
        registerHere();
        return UiLayouts::create<T>(path);
    }
    // Registers the components in the current world, if there is one.
    static void registerHere();
};
