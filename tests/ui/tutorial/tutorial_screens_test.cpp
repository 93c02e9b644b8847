// The tutorial's screens: the text overlay, the message box, and the skip offered after repeated misses.
#include <gtest/gtest.h>

#include "career/Cookie.h"
#include "core/KickSession.h"
#include "core/TutoScreens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/framework/Alert.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/tutorial/SkipTutoView.h"
#include "ui/tutorial/TutoAlert.h"
#include "ui/tutorial/TutoView.h"

namespace {

// Every test begins in the Empty scene, so the views it finds are those it opened. The event
// system is added by hand for the clicks on the screens.
class TutorialScreens : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        world->loadScene("Empty");
        world->step();
        world->createObject("EventSystem")->addComponent<engine::EventSystem>();
    }
};

TEST_F(TutorialScreens, AnEmptyTextLeavesNothingBehind) {
    EXPECT_EQ(TutoScreens::showText("Drag back from the ball") != nullptr, true);
    world->runFrames(2);
    EXPECT_EQ(world->findObjectsOfType<TutoView>().size(), 1u);
    TutoScreens::showText("");
    world->runFrames(2);
    // Still one, so the empty text has added no second view.
    EXPECT_EQ(world->findObjectsOfType<TutoView>().size(), 1u);
}

TEST_F(TutorialScreens, ClosingTheMessageTwiceCallsBackOnce) {
    int calls = 0;
    TutoScreens::showAlert("Welcome", [&] { ++calls; });
    world->step();
    TutoAlert* alert = TutoAlert::current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->txt->text(), "Welcome");
    alert->onClose();
    // The view is still sliding out at this point, so a second close can really happen. The
    // callback must have run by now, before the slide ends, and only once.
    alert->onClose();
    EXPECT_EQ(calls, 1);
    seconds(1);
    EXPECT_EQ(find<TutoAlert>(), nullptr) << "gone once its slide ends";
}

TEST_F(TutorialScreens, TheSkipShowsWhileAimingAndEndsTheTutorial) {
    KickSession* session = world->createObject("KickSession")->addComponent<KickSession>();
    session->reviveTime = 2;
    TutoScreens::showSkip();
    world->runFrames(2);
    engine::GameObject* button = world->find("SkipTutoView/skipBtn");
    ASSERT_NE(button, nullptr);
    // Once power and direction are chosen the button has to hide, and it comes back when they are
    // open again.
    session->powerAndDirSelected = true;
    world->step();
    EXPECT_FALSE(button->activeSelf());
    session->powerAndDirSelected = false;
    world->step();
    ASSERT_TRUE(button->activeSelf());
    // Cleared first, so that cancelling is seen to leave it false and only the confirmation sets
    // it.
    Cookie::setIsTutoDone(false);
    driver->click("SkipTutoView/skipBtn");
    Alert* ask = find<Alert>();
    ASSERT_NE(ask, nullptr);
    ask->onCancel();
    EXPECT_FALSE(Cookie::isTutoDone());
    // Lets the cancelled question go, so that the next click reaches the button and find returns
    // the new question.
    seconds(0.3f);
    driver->click("SkipTutoView/skipBtn");
    ask = find<Alert>();
    ASSERT_NE(ask, nullptr);
    ask->onOk();
    EXPECT_TRUE(Cookie::isTutoDone());
    world->step();
    EXPECT_TRUE(loaded(SceneNames::INIT_SCENE));
}

}  // namespace
