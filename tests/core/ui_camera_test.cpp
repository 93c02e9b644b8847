// The interface camera's question "is the pointer over the interface?", before the interface toolkit
// exists: nothing without an event system, and only objects on the "UI" layer count.
#include <gtest/gtest.h>

#include <vector>

#include "core/GamePhysics.h"
#include "core/Layers.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

class UICameraTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GamePhysics::setUp()); }
    void TearDown() override {
        UICamera::setEventSystem(nullptr);
        GamePhysics::tearDown();
    }
    engine::World world;
};

TEST_F(UICameraTest, NothingIsHitWithoutAnEventSystemAndOnlyTheUILayerCounts) {
    engine::GameObject* cam = world.createObject("UICamera");
    cam->addComponent<engine::Camera>();
    auto* ui = cam->addComponent<UICamera>();
    EXPECT_EQ(UICamera::Instance(), ui);
    EXPECT_EQ(ui->layerUI, Layers::getLayerMask(Layers::UI));
    EXPECT_FALSE(UICamera::isHitUI());

    engine::GameObject* pitchLabel = world.createObject("label");  // default layer
    engine::GameObject* button = world.createObject("button");
    button->setLayer(Layers::getLayerMask(Layers::UI));
    std::vector<engine::GameObject*> under{pitchLabel};
    UICamera::setEventSystem([&under](engine::Vector3) { return under; });
    EXPECT_FALSE(UICamera::isHitUI());
    under.push_back(button);
    EXPECT_EQ(UICamera::firstHitUI(), button);

    // A second camera does not take the first one's place.
    auto* second = world.createObject("UICamera2")->addComponent<UICamera>();
    EXPECT_EQ(UICamera::Instance(), ui);
    engine::destroy(ui->gameObject());
    world.step();
    EXPECT_FALSE(UICamera::hasInstnace());
    EXPECT_NE(second, nullptr);
}

}  // namespace
