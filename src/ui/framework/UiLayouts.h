#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Layouts.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

// The screens' layouts: the engine's loader with the game's interface components registered by the names
// the layout files give them. Game code loads every screen through here, never through the engine's
// loader alone, which knows only the engine's components. The framework's and the replay's components
// come with of(); a family above (the hub, the economy, the mini-games) is a LayoutFamily that adds its
// own on first use, so every layout file reads with every component known (the layout test reads them all).
class UiLayouts {
public:
    // The world's loader, the game's components registered on first use.
    static engine::Layouts& of(engine::World& world);
    // A copy of the layout in the current world, under parent or at the root; null, logged, when it is
    // missing or there is no world.
    static engine::GameObject* instantiate(std::string_view path, engine::Transform* parent = nullptr);
    // The same, giving the component T on the copy's root; null (and the copy destroyed) when the root
    // has none.
    template <class T>
    static T* create(std::string_view path) {
        engine::GameObject* root = instantiate(path);
        if (!root) return nullptr;
        if (T* t = root->getComponent<T>()) return t;
        missingComponent(*root, path);
        return nullptr;
    }

private:
    static void missingComponent(engine::GameObject& root, std::string_view path);
};
