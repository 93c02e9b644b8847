/*
 * Sets up a small scene for looking at the screen layouts: a camera, an event system for input, a
 * career record to display, a caption and the ScreensTour that does the stepping. The caption is
 * found by its child's name and handed to the tour, which writes to it on every change.
 */
#include "content/ScreensTestScene.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "content/ScreensTour.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiLayouts.h"

namespace {

// The high sort order draws the caption over layouts with a lower one, and with raycastTarget off
// it does not catch clicks meant for them.
constexpr const char* kCaption = R"(<Object name="Caption" anchors="stretch"><Canvas sortOrder="500"/>
  <Object name="Text" anchors="bottomStretch" pivot="0.5 0" pos="0 12" size="-40 56">
    <Text text="" fontSize="36" alignment="middleCenter" color="#ffd23aff" raycastTarget="false"/>
  </Object></Object>)";

// The top bar and the star points pop-up show a career: one in memory only, never saved.
void demoCareer() {
    // A career that is already loaded is kept, so the demo figures never replace it.
    if (K4RGlobalCookie::currentLeagueData()) return;
    K4RGlobalStatusVO record;
    record.coin = 1250;
    record.gem = 36;
    record.energy = 9;
    record.starPoints = 3200;
    K4RGlobalCookie::setCurrentLeagueData(record);
}

}  // namespace

void buildScreensTest(engine::World& world) {
    engine::GameObject* camera = world.createObject("UICamera");
    auto* c = camera->addComponent<engine::Camera>();
    c->backgroundColor = engine::Color{0.16f, 0.22f, 0.18f, 1};
    camera->addComponent<UICamera>();
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    demoCareer();
    engine::GameObject* caption = UiLayouts::of(world).instantiateText(kCaption, kScreensTestScene);
    // The caption has to be set before the tour starts, since starting opens the first layout and
    // names it. Without a caption the tour still runs.
    auto* tour = world.createObject("ScreensTour")->addComponent<ScreensTour>();
    if (caption)
        tour->caption = caption->transform()->find("Text")->gameObject()->getComponent<engine::Text>();
}
