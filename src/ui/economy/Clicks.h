#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/framework/Callbacks.h"

// Binds the button at a path below the screen (none is fine: a layout may leave a button out) to one of
// the screen's operations, for as long as the screen lives.
template <class T>
void onClickAt(T* screen, std::string_view path, void (T::*action)()) {
    engine::Transform* t = path.empty() ? screen->transform() : screen->transform()->find(path);
    auto* b = t ? t->gameObject()->template getComponent<engine::Button>() : nullptr;
    if (b) b->onClick.add(whileAlive(screen, [action](T& s) { (s.*action)(); }));
}
