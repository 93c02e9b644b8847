#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "support/UiDriver.h"
#include "ui/framework/UiLayouts.h"

// A sound manager that only notes which slots were played, in order.
class NotingSound : public SoundManager {
public:
    std::vector<std::string> played;
    void play(std::string_view slot, float, float, float) override { played.emplace_back(slot); }
    int count(std::string_view slot) const {
        int n = 0;
        for (const auto& s : played)
            n += s == slot;
        return n;
    }
};

// A world on a 1920 x 1080 screen at 60 frames a second with the game's interface components and a driver
// for the pointer and keys.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        engine::Random::InitState(7);
        UiLayouts::of(world);
    }

    NotingSound* addSound() { return world.createObject("SoundManager")->addComponent<NotingSound>(); }
    // Frames until the world's scaled time has passed seconds more.
    void runFor(float seconds) {
        const double end = world.timeState().time + seconds;
        while (world.timeState().time < end - 1e-6)
            world.step();
    }
    void frames(int n = 1) { world.runFrames(n); }
    engine::GameObject* find(std::string_view path) const { return world.find(path); }
    bool shown(std::string_view path) const { return world.find(path) != nullptr; }
    // A layout written here, at the root, with the game's components.
    engine::GameObject* fromText(std::string_view xml) {
        return UiLayouts::of(world).instantiateText(xml, "test layout");
    }

    engine::World world;
    ui_test::UiDriver driver{world};
};
