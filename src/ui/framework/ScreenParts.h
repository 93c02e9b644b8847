#pragma once
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Callbacks.h"

// How the screens find their parts by path once, when they wake, and fill them.
namespace screen_parts {

inline engine::GameObject* object(const engine::Component& c, std::string_view path) {
    engine::Transform* t = path.empty() ? c.transform() : c.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* part(const engine::Component& c, std::string_view path) {
    engine::GameObject* o = object(c, path);
    return o ? o->getComponent<T>() : nullptr;
}

inline void setText(const engine::Ref<engine::Text>& t, std::string_view text) {
    if (engine::Text* x = t.get()) x->setText(text);
}

inline void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* x = o.get()) x->setActive(on);
}

inline void setInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* x = b.get()) x->setInteractable(on);
}

// A flag or badge by asset path; the image keeps its look when the game has no such picture.
inline void showSprite(engine::Image* img, std::string_view path) {
    if (img && engine::Assets::exists(path)) img->loadSprite(path);
}

// The button at path calls the screen's handler while the screen lives.
template <class T>
engine::Button* onClick(T* screen, std::string_view path, void (T::*handler)()) {
    auto* b = part<engine::Button>(*screen, path);
    if (b) b->onClick.add(whileAlive(screen, [handler](T& s) { (s.*handler)(); }));
    return b;
}

}  // namespace screen_parts
