// The interface camera: whether the pointer is over an element on the "UI" layer, as the interface's
// event system finds them under it.
#include <gtest/gtest.h>

#include <vector>

#include "core/GamePhysics.h"
#include "core/Layers.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// A full-screen canvas and, on it, an element over the screen's left half on a layer.
engine::GameObject* leftHalfElement(engine::World& world, int layer) {
    engine::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::create("element");
    auto* rect = go->addComponent<engine::RectTransform>();
    go->transform()->setParent(canvas->transform(), false);
    rect->setAnchors({0, 0}, {0.5f, 1});
    rect->setSizeDelta({0, 0});
    go->addComponent<engine::Image>();
    go->setLayer(layer);
    engine::Canvas::forceUpdateCanvases();
    return go;
}

class UICameraTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GamePhysics::setUp()); }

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

TEST_F(UICameraTest, OnlyAnElementOnTheUILayerUnderThePointerCounts) {
    engine::Screen::reset();
    world.makeCurrent();
    world.createObject("UICamera")->addComponent<UICamera>();
    EXPECT_EQ(UICamera::layerUI, Layers::getLayerMask(Layers::UI));
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    engine::Input::state().moveTo({300, 200});
    leftHalfElement(world, 0);  // a picture on the default layer
    EXPECT_FALSE(UICamera::isHitUI());
    engine::GameObject* button = leftHalfElement(world, Layers::getLayerMask(Layers::UI));
    EXPECT_TRUE(UICamera::isHitUI());
    EXPECT_EQ(UICamera::firstHitUI(), button);
    engine::Input::state().moveTo({1500, 200});  // the right half holds nothing
    EXPECT_FALSE(UICamera::isHitUI());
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
