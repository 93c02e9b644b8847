#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Layouts.h"

namespace ui_test {

// One child a screen finds by path when it wakes, and the component type it takes from there.
struct Binding {
    std::string path;  // from the layout's root; "" for the root itself
    std::string type;
    std::function<bool(const engine::GameObject&)> has;
};

template <class T>
Binding bind(std::string path, std::string typeName = typeid(T).name()) {
    return {std::move(path), std::move(typeName),
            [](const engine::GameObject& o) { return o.getComponent<T>() != nullptr; }};
}

// Makes a copy of the layout, checks that it reads without an error and that every binding's path names
// an object (shown or hidden) with its component; returns the copy, or null when it failed to load.
inline engine::GameObject* expectLayoutBinds(engine::World& world, std::string_view layout,
                                             const std::vector<Binding>& bindings) {
    engine::Layouts& layouts = engine::Layouts::of(world);
    int errorsBefore = layouts.errorCount();
    engine::GameObject* root = layouts.instantiate(layout);
    EXPECT_NE(root, nullptr) << layout << " did not load";
    if (!root) return nullptr;
    EXPECT_EQ(layouts.errorCount(), errorsBefore) << layout << " has errors (see the log)";
    for (const Binding& b : bindings) {
        engine::Transform* t = b.path.empty() ? root->transform() : root->transform()->find(b.path);
        EXPECT_NE(t, nullptr) << layout << ": no child " << b.path;
        if (t) {
            EXPECT_TRUE(b.has(*t->gameObject())) << layout << ": " << b.path << " has no " << b.type;
        }
    }
    return root;
}

}  // namespace ui_test
