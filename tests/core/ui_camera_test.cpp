// The interface camera: whether the pointer is over an element on the "UI" layer, as the interface's
// event system finds them under it.
#include <gtest/gtest.h>

#include <vector>

#include "core/GamePhysics.h"
#include "core/Layers.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace {

// An event system whose hit test finds the test's objects, top-most first.
class StubEvents : public engine::EventSystem {
public:
    std::vector<engine::GameObject*> hits;
    mutable std::vector<engine::Vector3> askedAt;
    std::vector<engine::GameObject*> raycastAll(engine::Vector3 screenPoint) const override {
        askedAt.push_back(screenPoint);
        return hits;
    }
};

class UICameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GamePhysics::setUp());
        engine::Input::reset();
    }
    void TearDown() override {
        engine::Input::reset();
        GamePhysics::tearDown();
    }

    engine::GameObject* element(int layer) {
        engine::GameObject* go = world.createObject("element");
        go->setLayer(layer);
        return go;
    }

    engine::World world;
};

TEST_F(UICameraTest, NothingIsHitWithoutAnEventSystemOrWithoutElements) {
    engine::GameObject* go = world.createObject("UICamera");
    go->addComponent<engine::Camera>();
    UICamera* ui = go->addComponent<UICamera>();
    element(Layers::getLayerMask(Layers::UI));
    EXPECT_FALSE(UICamera::isHitUI());
    EXPECT_EQ(UICamera::firstHitUI(), nullptr);
    // The toolkit's own event system, with no interface built, hits nothing.
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    EXPECT_FALSE(ui->isHitUI());
    EXPECT_EQ(ui->camera(), go->getComponent<engine::Camera>());
}

TEST_F(UICameraTest, OnlyAnElementOnTheUILayerCounts) {
    world.createObject("UICamera")->addComponent<UICamera>();
    EXPECT_EQ(UICamera::layerUI, Layers::getLayerMask(Layers::UI));
    auto* events = world.createObject("EventSystem")->addComponent<StubEvents>();
    engine::GameObject* pitchSprite = element(0);  // the default layer
    engine::GameObject* button = element(Layers::getLayerMask(Layers::UI));
    events->hits = {pitchSprite};
    EXPECT_FALSE(UICamera::isHitUI());
    events->hits = {pitchSprite, button};
    EXPECT_TRUE(UICamera::isHitUI());
    EXPECT_EQ(UICamera::firstHitUI(), button);
    // It asks at the pointer.
    engine::Input::state().moveTo({300, 200});
    UICamera::isHitUI();
    EXPECT_EQ(events->askedAt.back(), (engine::Vector3{300, 200, 0}));
}

TEST_F(UICameraTest, TheFirstInterfaceCameraStaysTheInstance) {
    EXPECT_FALSE(UICamera::hasInstnace());
    UICamera* first = world.createObject("UICamera")->addComponent<UICamera>();
    UICamera* second = world.createObject("UICamera2")->addComponent<UICamera>();
    EXPECT_EQ(UICamera::Instance(), first);
    engine::destroy(second->gameObject());
    world.step();
    EXPECT_EQ(UICamera::Instance(), first);
    engine::destroy(first->gameObject());
    world.step();
    EXPECT_FALSE(UICamera::hasInstnace());
}

}  // namespace
