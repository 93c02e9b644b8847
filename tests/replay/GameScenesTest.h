#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

// A headless world under real Bullet that can load any of the game's scenes.
class GameScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GamePhysics::setUp());
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
    }
    engine::World world;
};
