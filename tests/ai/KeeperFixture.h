#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "content/PlayerTemplates.h"
#include "core/APlayer.h"
#include "core/Keeper.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "support/KickSceneFixture.h"

// The kick scene under real Bullet with the keeper from his template, standing 1.5 m off the middle of
// his goal line facing the pitch. No state is installed: each test installs the one it tries.
class KeeperSceneTest : public KickSceneTest {
protected:
    void SetUp() override {
        KickSceneTest::SetUp();
        keeperObject = world.instantiate(kKeeperTemplate);
        ASSERT_TRUE(keeperObject);
        keeper = keeperObject->getComponent<Keeper>();
        ASSERT_TRUE(keeper);
        place({0, 0, GameConfig::doorPos.z - 1.5f});
        objects->keeper = keeperObject;
        world.runFrames(2);
    }

    // On the ground at p, facing the pitch, at rest.
    void place(engine::Vector3 p, float yaw = 180) {
        keeperObject->transform()->setPosition(p);
        keeperObject->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
        if (!keeper->rig->isKinematic()) keeper->rig->setVelocity(engine::Vector3::zero);
    }

    engine::Vector3 keeperPos() const { return keeperObject->transform()->position(); }

    static bool finite(engine::Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    engine::GameObject* keeperObject = nullptr;
    Keeper* keeper = nullptr;
};
