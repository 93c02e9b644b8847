#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "controls/DragBallDirtection.h"
#include "controls/RepeatLastShoot.h"
#include "controls/Shoot.h"
#include "core/ACam.h"
#include "core/KickSceneInit.h"
#include "core/UICamera.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/KickSceneFixture.h"
#include "support/TestSupport.h"

// The finger, one frame at a time: what is queued happens at the start of the next frame.
class Finger : public engine::InputSource {
public:
    void press(engine::Vector2 p) {
        queue([p](engine::InputState& s) {
            s.moveTo(p);
            s.press(engine::MouseButton::Primary, p);
        });
    }
    void move(engine::Vector2 p) {
        queue([p](engine::InputState& s) { s.moveTo(p); });
    }
    void queuePress(engine::MouseButton button) {
        queue([button](engine::InputState& s) { s.press(button, s.position()); });
        queue([button](engine::InputState& s) { s.release(button); });
    }
    void release() {
        queue([](engine::InputState& s) { s.release(engine::MouseButton::Primary); });
    }
    void poll(std::int64_t, engine::InputState& state) override {
        for (const auto& step : steps_)
            step(state);
        steps_.clear();
    }

private:
    void queue(std::function<void(engine::InputState&)> step) { steps_.push_back(std::move(step)); }
    std::vector<std::function<void(engine::InputState&)>> steps_;
};

// A gameplay camera filming from a corner.
class FakeCornorCam : public ACam {
public:
    bool isCornorCam() const override { return true; }
};

// The kick scene of KickSceneTest with what the shot controls read: the enabled gameplay camera (the
// main camera behind the ball), a finger, a settings store in a temporary folder, and a still ball on
// the first kick of a new career (no tutorial). The ball rests 20 m before the goal.
class ShotFixture : public KickSceneTest {
protected:
    void SetUp() override {
        platform::DataFolder::setRoot(dir_.path());
        KickSceneTest::SetUp();
        KickSession::mode = KickGameMode::FIRST_KICK;
        KickSession::setLevel(1);
        auto input = std::make_unique<Finger>();
        finger = input.get();
        world.addSystem(std::make_unique<engine::InputSystem>(std::move(input)));
        // High behind the ball, the whole frame on the grass, the goal in view.
        camera->fieldOfView = 40;
        camera->transform()->setPosition({0, 9, 8});
        camera->transform()->lookAt({0, 0, 21.3f});
        useCamera<ACam>();
        session->isFirstBallReady = true;
        session->setPlaying(false);
        body->setKinematic(true);
    }
    // The main camera becomes the enabled gameplay camera of that kind.
    template <class Cam>
    Cam* useCamera() {
        if (auto* old = camera->gameObject()->getComponent<ACam>()) engine::destroy(old);
        auto* cam = camera->gameObject()->addComponent<Cam>();
        KickSceneInit* scene = KickSceneInit::instance();
        if (!scene) scene = world.createObject("KickSceneInit")->addComponent<KickSceneInit>();
        scene->enableCam = cam;
        return cam;
    }

    engine::Vector2 screenOf(engine::Vector3 worldPoint) const {
        engine::Vector3 s = camera->worldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    engine::Vector3 ballPos() const { return ball->transform()->position(); }
    Shoot* shoot() const { return ball->getComponent<Shoot>(); }

    // Presses on the ground at `from` and moves straight to `to` over `frames` frames (at least one),
    // then releases there on the next frame.
    void drag(engine::Vector3 from, engine::Vector3 to, int frames) {
        finger->press(screenOf(from));
        world.step();
        for (int i = 1; i <= frames; ++i) {
            finger->move(screenOf(engine::Vector3::Lerp(from, to, static_cast<float>(i) / frames)));
            world.step();
        }
        finger->release();
        world.step();
    }
    void tap(engine::Vector2 screenPoint) {
        finger->press(screenPoint);
        world.step();
        finger->release();
        world.step();
    }

    platform::test::TempDir dir_;
    Finger* finger = nullptr;
};
