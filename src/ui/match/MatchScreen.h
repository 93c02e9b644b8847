#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UiLayouts.h"

namespace engine {
class Button;
}  // namespace engine

// What the match road's screens share: made from their layout by path, their parts bound once when they
// wake (screen_parts), and read back by path as a player would see them.
class MatchScreen : public engine::Component {
public:
    // A copy of the layout at the root with the screen on it; null (logged) without a world or a layout.
    template <class T>
    static T* open(std::string_view layout) {
        engine::GameObject* root = UiLayouts::instantiate(layout);
        return root ? root->addComponent<T>() : nullptr;
    }

    // The component T added to the child at path (kept when it is there already); null without the child.
    template <class T>
    T* attach(std::string_view path) const {
        engine::GameObject* o = screen_parts::object(*this, path);
        if (!o) return nullptr;
        T* t = o->getComponent<T>();
        return t ? t : o->addComponent<T>();
    }

    // The screen's object goes at the end of the frame.
    void close();

    template <class T>
    T* child(std::string_view path) const {
        return screen_parts::part<T>(*this, path);
    }
    engine::GameObject* childObject(std::string_view path) const { return screen_parts::object(*this, path); }
    bool shown(std::string_view path) const;
    std::string textOf(std::string_view path) const;
    bool interactable(std::string_view path) const;
    // Clicks the button at path as a tap would, when it is there, active and interactable.
    bool click(std::string_view path) const;

protected:
    // The leaderboard button's flow: off while the score goes to the games service (signing in silently
    // first when needed), on again when it answers while the screen is there.
    void submitToLeaderboard(const engine::Ref<engine::Button>& btn, const char* board, int score);
};
