#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "ui/framework/UiLayouts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the match road's screens share: made from their layout by path, children found by path when they
// wake, and a destroyed flag every delayed step and outside answer checks.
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
        engine::GameObject* o = childObject(path);
        if (!o) return nullptr;
        T* t = o->getComponent<T>();
        return t ? t : o->addComponent<T>();
    }

    bool destroyed() const { return destroyed_; }
    // The screen's object goes at the end of the frame.
    void close();

    template <class T>
    T* child(std::string_view path) const {
        engine::Transform* t = transform()->find(path);
        return t ? t->gameObject()->getComponent<T>() : nullptr;
    }
    engine::GameObject* childObject(std::string_view path) const;
    void show(std::string_view path, bool on) const;
    bool shown(std::string_view path) const;
    void setText(std::string_view path, std::string_view text) const;
    std::string textOf(std::string_view path) const;
    // The button at path calls fn when clicked; false when it is missing.
    bool onClick(std::string_view path, std::function<void()> fn) const;
    void setInteractable(std::string_view path, bool on) const;
    bool interactable(std::string_view path) const;
    // Clicks the button at path as a tap would, when it is there, active and interactable.
    bool click(std::string_view path) const;

    void onDestroy() override;

protected:
    // The leaderboard button's flow: off while the score goes to the games service (signing in silently
    // first when needed), on again when it answers while the screen is there.
    void submitToLeaderboard(const std::string& btnPath, const char* board, int score);
    // Called once from onDestroy, before the flag is read by late answers.
    virtual void onScreenDestroy() {}

private:
    bool destroyed_ = false;
};
