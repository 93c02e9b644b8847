#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "content/KickBench.h"
#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"

// The headless game's world with every system it runs, in a developer scene loaded as the game loads
// it (at the end of the first frame).
class KickBenchWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GamePhysics::setUp());
        world = std::make_unique<engine::World>();
        world->addSystem(std::make_unique<engine::PhysicsWorld>(*world));
        registerScenes(*world);
        world->addSystem(std::make_unique<engine::InputSystem>(std::make_unique<engine::ScriptedInput>()));
        world->addSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
    }
    void load(const char* scene = kKickBenchScene) {
        world->loadScene(scene);
        world->step();
    }
    void seconds(float s) { world->runFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    std::unique_ptr<engine::World> world;
};
