/*
 * Builds a small scene for trying out widgets: a camera with a black background, an object
 * carrying the event system, then the widget layout instantiated by its path.
 */
#include "content/UiTestScene.h"

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

void buildUiTest(engine::World& world) {
    engine::GameObject* camera = world.createObject("UICamera");
    auto* c = camera->addComponent<engine::Camera>();
    c->backgroundColor = engine::Color::black;
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    engine::Assets::instantiate("ui/dev/Widgets");
}
