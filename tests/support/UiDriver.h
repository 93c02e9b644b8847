#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

// Input given by the test between frames: each call takes effect at the start of the next frame.
class QueuedInput final : public engine::InputSource {
public:
    void add(std::function<void(engine::InputState&)> step) { steps_.push_back(std::move(step)); }
    void poll(std::int64_t, engine::InputState& state) override {
        for (auto& s : steps_)
            s(state);
        steps_.clear();
    }

private:
    std::vector<std::function<void(engine::InputState&)>> steps_;
};

// Drives a world's interface as a player would, one frame at a time: the pointer goes down, moves and
// comes up at screen points, and clicks find their target by object path and hit it through the real
// hit test. Owns nothing of the world but its input; an event system is added when there is none.
class UiDriver {
public:
    explicit UiDriver(engine::World& world) : world_(world) {
        engine::Input::reset();
        auto input = std::make_unique<QueuedInput>();
        input_ = input.get();
        world_.addSystem(std::make_unique<engine::InputSystem>(std::move(input)));
        world_.makeCurrent();
        if (!engine::EventSystem::current())
            world_.createObject("EventSystem")->addComponent<engine::EventSystem>();
    }

    void frames(int n = 1) { world_.runFrames(n); }

    void moveTo(engine::Vector2 p) {
        input_->add([p](engine::InputState& s) { s.moveTo(p); });
        frames();
    }
    void press(engine::Vector2 p, engine::MouseButton b = engine::MouseButton::Primary) {
        input_->add([p, b](engine::InputState& s) { s.press(b, p); });
        frames();
    }
    void release(engine::MouseButton b = engine::MouseButton::Primary) {
        input_->add([b](engine::InputState& s) { s.release(b); });
        frames();
    }
    void click(engine::Vector2 p) {
        press(p);
        release();
    }
    // A press, a move in even steps (one a frame) and a release at the end.
    void drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        release();
    }
    void key(engine::KeyCode k) {
        input_->add([k](engine::InputState& s) { s.keyDown(k); });
        frames();
        input_->add([k](engine::InputState& s) { s.keyUp(k); });
    }
    void type(std::string text) {
        input_->add([text = std::move(text)](engine::InputState& s) { s.addText(text); });
        frames();
    }

    // An active object by path from a root ("Alert/Panel/btns/okBtn"); fails the test when missing.
    engine::GameObject* find(std::string_view path) const {
        engine::GameObject* o = world_.find(path);
        EXPECT_NE(o, nullptr) << "no active object at " << path;
        return o;
    }
    // The middle of an object's rectangle on the screen.
    engine::Vector2 centreOf(std::string_view path) const {
        engine::Canvas::forceUpdateCanvases();
        engine::GameObject* o = find(path);
        engine::RectTransform* r = engine::RectTransform::of(o);
        EXPECT_NE(r, nullptr) << path << " has no rect transform";
        return r ? r->worldRect().center() : engine::Vector2::zero;
    }
    // Presses and releases on the middle of the object, whatever lies on top there.
    void click(std::string_view path) { click(centreOf(path)); }
    // The object the hit test finds on top at the middle of the path's object.
    engine::GameObject* topmostAt(std::string_view path) {
        return engine::EventSystem::current()->topmostHit(centreOf(path));
    }

private:
    engine::World& world_;
    QueuedInput* input_ = nullptr;
};

}  // namespace ui_test
