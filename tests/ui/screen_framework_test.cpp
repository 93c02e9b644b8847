// The screen framework: message boxes, toasts, the input blocker and its delayed reveal, language labels
// and the screens' canvas binder, clicked through the real hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/DelayCall.h"
#include "core/GamePhysics.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/Alert.h"
#include "ui/framework/BaseCanvas.h"
#include "ui/framework/BlockCanvas.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/TText.h"

namespace {

// Each test builds real widgets in the fixture's world, moves time on with frames() or runFor(),
// clicks by object path and then checks what is shown, what ran and what instance() names. The
// message box tests mostly go through openAlert, which waits out the zoom before anything is
// clicked and whose handlers write to a shared journal, so both the number and the order of calls
// can be read back. The Blocker fixture adds an input blocker and a screen with a counting button.
// Paths such as "Alert/Panel/..." are the same for every box, so an old box has to be gone before
// the next one is looked up by path.
constexpr float kPopIn = 0.5f;  // the box's zoom has ended

class ScreenFramework : public ScreenTest {
protected:
    // The handlers capture the fixture and log "ok" or "cancel", so a test sees which ran and how
    // often. The returned pointer is good only until the box closes.
    Alert* openAlert(bool twoButtons) {
        Alert* a = Alert::create(
            "Delete this career?", [this] { journal.push_back("ok"); },
            [this] { journal.push_back("cancel"); }, twoButtons);
        runFor(kPopIn);
        return a;
    }
    std::vector<std::string> journal;
};

TEST_F(ScreenFramework, AlertButtonsRunTheirHandlerOnceThenTheBoxGoes) {
    struct Case {
        bool twoButtons;
        const char* button;
        const char* handled;
    };
    NotingSound* sound = addSound();
    // A box with two buttons shows okBtn and cancelBtn, a box with one shows okBtn2 instead. The
    // three cases therefore press each button there is, and okBtn2 runs the same handler as okBtn.
    for (const Case& c :
         {Case{true, "Alert/Panel/btns/okBtn", "ok"}, Case{true, "Alert/Panel/btns/cancelBtn", "cancel"},
          Case{false, "Alert/Panel/btns/okBtn2", "ok"}}) {
        SCOPED_TRACE(c.button);
        // All three passes share one fixture. Without clearing, the second pass would read {"ok",
        // "cancel"} and a sound count of 2.
        journal.clear();
        sound->played.clear();
        openAlert(c.twoButtons);
        EXPECT_EQ(shown("Alert/Panel/btns/okBtn"), c.twoButtons);
        EXPECT_EQ(shown("Alert/Panel/btns/cancelBtn"), c.twoButtons);
        EXPECT_EQ(shown("Alert/Panel/btns/okBtn2"), !c.twoButtons);
        EXPECT_EQ(find("Alert/Panel/top/Text")->getComponent<engine::Text>()->text(), "Delete this career?");
        driver.click(c.button);
        EXPECT_EQ(journal, std::vector<std::string>{c.handled});
        // No frames() call stands between the click and these checks, so the click itself has to
        // carry the box through to its end.
        EXPECT_FALSE(shown("Alert"));
        EXPECT_EQ(sound->count(SoundManager::closeClickSound), 1);
        EXPECT_EQ(Alert::instance(), nullptr);
    }
}

TEST_F(ScreenFramework, AHandlerOpensTheNextBoxWhileTheFirstIsStillThere) {
    Alert* second = nullptr;
    Alert* first = Alert::create(
        "First",
        [&] {
            // The handler runs before the first box leaves the world. A handler may therefore open
            // another box, and the first one's closing must not take the new one with it.
            EXPECT_NE(find("Alert"), nullptr);
            second = Alert::create("Second", nullptr, nullptr, false);
        },
        nullptr, false);
    runFor(kPopIn);
    driver.click("Alert/Panel/btns/okBtn2");
    ASSERT_NE(second, nullptr);
    // The first box still existed when the second was created, so differing addresses prove a new
    // object and not a reused one. Only the pointer values are compared, as the first box may be
    // gone by now.
    EXPECT_NE(second, first);
    // Lets the second box finish its zoom. The first must be gone too, as both answer to the path
    // used next.
    runFor(kPopIn);
    EXPECT_EQ(find("Alert/Panel/top/Text")->getComponent<engine::Text>()->text(), "Second");
    // A missing handler: the button only closes the box.
    driver.click("Alert/Panel/btns/okBtn2");
    EXPECT_FALSE(shown("Alert"));
}

TEST_F(ScreenFramework, TheBackKeyCancelsOnlyABoxWithACancelButton) {
    openAlert(false);
    driver.key(engine::KeyCode::Escape);
    // Gives a wrongly started close time to show before the box is checked. The second half needs
    // no such wait, since there the close is expected right after the key.
    frames();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(shown("Alert"));
    // Escape left this box open, so it is destroyed by hand. Otherwise the next box would share
    // its path with it.
    world.destroy(find("Alert"));
    frames();

    openAlert(true);
    driver.key(engine::KeyCode::Escape);
    EXPECT_EQ(journal, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(shown("Alert"));
}

// The back key and a click in the same frame close the box once.
TEST_F(ScreenFramework, ABoxClosingAlreadyRunsNoSecondHandler) {
    Alert* a = openAlert(true);
    // Three calls without a frame between them: the first starts the close, and the object must
    // stay usable until the frame ends. Only "ok" is logged, so both the other button and a repeat
    // of the same one are ignored.
    a->onOk();
    a->onCancel();
    a->onOk();
    frames();
    EXPECT_EQ(journal, std::vector<std::string>{"ok"});
}

TEST_F(ScreenFramework, OnlyABoxOpenedAtNormalSpeedIsTheInstanceAndOnlyItClearsIt) {
    // Both a stopped and a merely slowed game count as not normal: at 0 and at 0.1 the box exists
    // but instance() stays null.
    for (float scale : {0.0f, 0.1f}) {
        world.timeState().timeScale = scale;
        Alert* slow = Alert::create("paused", nullptr, nullptr, true);
        frames();
        EXPECT_EQ(Alert::instance(), nullptr) << scale;
        world.destroy(slow->gameObject());
        frames();
    }
    // Back to normal speed before the next boxes, or neither of them would be named. From here
    // instance() goes older, newer, still newer once the older closes, then null.
    world.timeState().timeScale = 1;
    Alert* older = Alert::create("older", nullptr, nullptr, true);
    frames();
    EXPECT_EQ(Alert::instance(), older);
    Alert* newer = Alert::create("newer", nullptr, nullptr, true);
    frames();
    EXPECT_EQ(Alert::instance(), newer);
    // The older box closing leaves the newer one named.
    older->onOk();
    frames();
    EXPECT_EQ(Alert::instance(), newer);
    newer->onOk();
    frames();
    EXPECT_EQ(Alert::instance(), nullptr);
}

// The box lies over the screen that opened it: a tap on that screen's button meets the box's shade.
TEST_F(ScreenFramework, ABoxTakesTheTapsMeantForTheScreenBelow) {
    int below = 0;
    // The button sits at -700 -400, away from the middle where the box's panel is, so a tap on it
    // can only be stopped by the full-screen shade. The screen's sort order of 5 has to stay below
    // the box's.
    fromText(R"(<Object name="Screen" anchors="stretch"><Canvas sortOrder="5"/>
                  <Object name="Btn" pos="-700 -400" size="300 120"><Image/><Button/></Object></Object>)")
        ->transform()
        ->find("Btn")
        ->gameObject()
        ->getComponent<engine::Button>()
        ->onClick.add([&below] { ++below; });
    openAlert(false);
    EXPECT_EQ(driver.topmostAt("Screen/Btn"), find("Alert/Shade"));
    driver.click("Screen/Btn");
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(shown("Alert"));
    driver.click("Alert/Panel/btns/okBtn2");
    // The same click now gets through, which proves that the earlier zero came from the shade and
    // not from a button that could not be hit.
    driver.click("Screen/Btn");
    EXPECT_EQ(below, 1);
}

TEST_F(ScreenFramework, CaptionsAndMessageColour) {
    Alert* a = openAlert(true);
    // The first caption goes to okBtn and to okBtn2 alike, so a caller need not know which of them
    // the box shows.
    a->setBtnStr("Yes", "No");
    a->setTextColor(engine::Color::red);
    auto caption = [&](const char* path) { return find(path)->getComponent<engine::Text>()->text(); };
    EXPECT_EQ(caption("Alert/Panel/btns/okBtn/Text"), "Yes");
    EXPECT_EQ(caption("Alert/Panel/btns/cancelBtn/Text"), "No");
    // okBtn2 is hidden in a box with two buttons, so it is reached through its parent's transform
    // instead of by its full path.
    EXPECT_EQ(find("Alert/Panel/btns")
                  ->transform()
                  ->find("okBtn2/Text")
                  ->gameObject()
                  ->getComponent<engine::Text>()
                  ->text(),
              "Yes");
    EXPECT_EQ(find("Alert/Panel/top/Text")->getComponent<engine::Text>()->color, engine::Color::red);
    // Untouched, the captions are the language's.
    a->onOk();
    // A fresh box starts from the language's captions again: setBtnStr changed that one box and
    // left nothing behind for later ones.
    openAlert(true);
    EXPECT_EQ(caption("Alert/Panel/btns/okBtn/Text"), "OK");
    EXPECT_EQ(caption("Alert/Panel/btns/cancelBtn/Text"), "CANCEL");
}

TEST_F(ScreenFramework, AToastShowsItsTextRisesFadesAndGoesAfterTwoSeconds) {
    GameHint::create("Saved", engine::Color::green);
    frames();
    engine::GameObject* panel = find("GameHint/Panel");
    ASSERT_NE(panel, nullptr);
    auto* text = find("GameHint/Panel/Text")->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Saved");
    EXPECT_EQ(text->color, engine::Color::green);
    // The toast's life is followed from here: at 0.95 s it has neither moved nor faded, at 1.5 s
    // it is more than 20 higher and below 0.6 alpha, at 1.95 s it is still there and at 2.05 s it
    // is gone.
    float y0 = panel->transform()->localPosition().y;
    runFor(0.95f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, y0);
    EXPECT_FLOAT_EQ(panel->getComponent<engine::CanvasGroup>()->alpha, 1);
    runFor(0.55f);
    EXPECT_GT(panel->transform()->localPosition().y, y0 + 20);
    EXPECT_LT(panel->getComponent<engine::CanvasGroup>()->alpha, 0.6f);
    runFor(0.45f);
    EXPECT_TRUE(shown("GameHint"));
    runFor(0.1f);
    EXPECT_FALSE(shown("GameHint"));
    EXPECT_EQ(GameHint::instance(), nullptr);
}

TEST_F(ScreenFramework, TwoToastsOfOneFrameBothLiveAndRemoveTakesTheLaterOne) {
    GameHint* first = GameHint::create("one", engine::Color::white);
    GameHint* second = GameHint::create("two", engine::Color::red);
    frames();
    EXPECT_EQ(GameHint::instance(), second);
    // remove() takes no argument and acts on the toast instance() names, here the second. The
    // first is untouched and leaves by its own timer.
    GameHint::remove();
    frames();
    EXPECT_EQ(world.findObjectsOfType<GameHint>(), std::vector<GameHint*>{first});
    // The older toast does not name itself again; its own end still comes.
    EXPECT_EQ(GameHint::instance(), nullptr);
    // These 2.0 s come on top of the frames already run since the first toast was made, which is
    // enough to pass its end.
    runFor(2.0f);
    EXPECT_TRUE(world.findObjectsOfType<GameHint>().empty());

    GameHint::create("a", engine::Color::white);
    GameHint::create("b", engine::Color::white);
    // Neither toast is removed by hand this time, so each has to end itself, although only the
    // later one was ever left named. The extra 0.05 s puts the end inside the run.
    runFor(2.05f);
    EXPECT_TRUE(world.findObjectsOfType<GameHint>().empty());
}

// Sets a blocker over a screen whose button counts its clicks, so a test can tell a blocked tap
// (the count stays) from one that went through. The blocker pointer is not owned here: the world
// holds the object, and one test destroys it.
class Blocker : public ScreenFramework {
protected:
    Blocker() {
        blocker = UiLayouts::create<BlockCanvas>(BlockCanvas::LAYOUT);
        fromText(R"(<Object name="Screen" anchors="stretch"><Canvas sortOrder="5"/>
                       <Object name="Btn" size="300 120"><Image/><Button/></Object></Object>)")
            ->transform()
            ->find("Btn")
            ->gameObject()
            ->getComponent<engine::Button>()
            ->onClick.add([this] { ++clicks; });
        frames();
    }
    BlockCanvas* blocker = nullptr;
    int clicks = 0;
};

TEST_F(Blocker, AShowOfNoLengthBlocksTouchesForTheShortestTime) {
    // A length of 0 is raised to a minimum instead of being ignored. Together with the next test
    // this places the minimum between 0.12 and 0.15 s.
    blocker->show(0);
    driver.click("Screen/Btn");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(driver.topmostAt("Screen/Btn"), find("BlockCanvas/viewBG"));
    runFor(0.1f);
    EXPECT_TRUE(blocker->isBlocking());
    runFor(0.05f);
    EXPECT_FALSE(blocker->isBlocking());
    driver.click("Screen/Btn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Blocker, ALaterShowMovesTheDeadline) {
    blocker->show(1);
    runFor(0.5f);
    // The new call replaces the deadline even when it is the earlier one. The first would have
    // ended at 1 s, but the blocker is free by 0.65 s, which is 0.15 s after this call.
    blocker->show(0);
    runFor(0.12f);
    EXPECT_TRUE(blocker->isBlocking());
    runFor(0.03f);
    EXPECT_FALSE(blocker->isBlocking());
    // A deadline moved later holds the blocker past the first one.
    blocker->show(0.2f);
    runFor(0.1f);
    blocker->show(1);
    // This is 0.6 s after show(0.2f), well past the first deadline, while the second runs to about
    // 1.1 s.
    runFor(0.5f);
    EXPECT_TRUE(blocker->isBlocking());
}

TEST_F(Blocker, OneBlockerPerRunKeptAcrossScenes) {
    // The scene's builder is empty, so a blocker found after the load can only be the one that
    // survived it.
    world.registerScene("LeagueScene", [](engine::World&) {});
    // A second copy of the layout has to give way to the first. If the newcomer won instead,
    // pointers already held to the old blocker would dangle.
    UiLayouts::instantiate(BlockCanvas::LAYOUT);
    frames();
    EXPECT_EQ(world.findObjectsOfType<BlockCanvas>(), std::vector<BlockCanvas*>{blocker});
    world.loadScene("LeagueScene");
    frames();
    EXPECT_EQ(BlockCanvas::instance(), blocker);
    blocker->show(0);
    EXPECT_TRUE(blocker->isBlocking());
}

// A screen with DelayShow is invisible for 0.085 s, and the tap that opened it cannot hit it.
TEST_F(Blocker, ADelayedScreenShowsLateAndIgnoresTheOpeningTap) {
    const char* xml = R"(<Object name="Popup" anchors="stretch"><Canvas sortOrder="20"/><DelayShow/>
                           <Object name="Ok" size="200 100"><Image/><Button/></Object></Object>)";
    int ok = 0;
    fromText(xml)->transform()->find("Ok")->gameObject()->getComponent<engine::Button>()->onClick.add(
        [&] { ++ok; });
    frames();
    // The delay switches off the canvas and not the object, which is why the popup can still be
    // found by path while it is invisible.
    auto* canvas = find("Popup")->getComponent<engine::Canvas>();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(blocker->isBlocking());
    runFor(0.07f);
    EXPECT_FALSE(canvas->enabled());
    runFor(0.02f);
    EXPECT_TRUE(canvas->enabled());
    // At about 0.09 s the popup is visible, yet the blocker, started together with the delay,
    // still holds. The 0.05 s that follow take it past its end, and the same click then counts.
    driver.click("Popup/Ok");
    EXPECT_EQ(ok, 0);
    runFor(0.05f);
    driver.click("Popup/Ok");
    EXPECT_EQ(ok, 1);

    // Without a blocker in the run it still shows late, and blocks nothing.
    world.destroy(blocker->gameObject());
    world.destroy(find("Popup"));
    // Both objects must be really gone before the same layout is built again, or the path "Popup"
    // could still lead to the old one.
    frames();
    fromText(xml);
    frames();
    EXPECT_FALSE(find("Popup")->getComponent<engine::Canvas>()->enabled());
    runFor(0.09f);
    EXPECT_TRUE(find("Popup")->getComponent<engine::Canvas>()->enabled());
}

TEST_F(ScreenFramework, LabelsShowTheirKeysTextInTheLanguage) {
    const char* xml = R"(<Object name="Labels" anchors="stretch"><Canvas/>
        <Object name="plain"><Text text="layout"/><TText key="loading"/></Object>
        <Object name="upper"><Text text="layout"/><TText key="cancel" uppercase="true"/></Object>
        <Object name="none"><Text text="layout"/><TText/></Object>
        <Object name="follows"><Text text="layout"/><TText key="ok" resetWhenEnable="true"/></Object>
        <Object name="stays"><Text text="layout"/><TText key="ok"/></Object></Object>)";
    // The texts are read with no frames() call in between, so a label must have replaced its
    // layout text by the time the layout is built. A label without a key leaves that text alone.
    fromText(xml);
    auto text = [&](const char* name) {
        return find(std::string("Labels/") + name)->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("plain"), "Loading...");
    EXPECT_EQ(text("upper"), "CANCEL");
    EXPECT_EQ(text("none"), "layout");
    EXPECT_EQ(text("follows"), "OK");
    // A change of language while hidden: the label that looks again follows it.
    find("Labels/follows")->setActive(false);
    find("Labels/stays")->setActive(false);
    // Only switching an object on again makes its label read the language anew, and only with
    // resetWhenEnable. Under language 12 the key "ok" gives "Tamam", so "follows" changes while
    // "stays" keeps "OK".
    LM::setCURRENT_LANG(12);
    world.find("Labels")->transform()->find("follows")->gameObject()->setActive(true);
    world.find("Labels")->transform()->find("stays")->gameObject()->setActive(true);
    EXPECT_EQ(text("follows"), "Tamam");
    EXPECT_EQ(text("stays"), "OK");
}

TEST_F(ScreenFramework, AScreenCanvasFollowsTheUICameraOfEveryScene) {
    ASSERT_TRUE(GamePhysics::setUp());  // the interface camera reads the layer "UI"
    NotingSound* sound = addSound();
    // One builder serves both the current world and the scene loaded later, so each has a camera
    // of its own.
    auto uiCamera = [](engine::World& w) {
        engine::GameObject* o = w.createObject("UICamera");
        o->addComponent<engine::Camera>();
        o->addComponent<UICamera>();
    };
    world.registerScene("LeagueScene", uiCamera);
    uiCamera(world);
    const char* xml = R"(<Object name="Kept" anchors="stretch"><Canvas/><BaseCanvas/></Object>)";
    engine::GameObject* kept = fromText(xml);
    world.dontDestroyOnLoad(kept);
    engine::GameObject* quiet = fromText(
        R"(<Object name="Quiet" anchors="stretch"><Canvas/><BaseCanvas playSound="false"/></Object>)");
    frames();
    auto* canvas = kept->getComponent<engine::Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), UICamera::Instance()->camera());
    EXPECT_EQ(quiet->getComponent<engine::Canvas>()->worldCamera.get(), UICamera::Instance()->camera());
    // Two screens opened but one sound played: playSound="false" silences the second without
    // affecting how its canvas is bound.
    EXPECT_EQ(sound->count(SoundManager::openClickSound), 1);
    // The load replaces the first interface camera with a new one. The kept canvas outlives the
    // camera it was bound to, so it has to be bound again or it would have none to draw with.
    world.loadScene("LeagueScene");
    frames();
    ASSERT_NE(UICamera::Instance(), nullptr);
    EXPECT_EQ(canvas->worldCamera.get(), UICamera::Instance()->camera());
}

// Delayed calls, tween ends and service answers that reach a screen after it went do nothing.
TEST_F(ScreenFramework, CallbacksIntoAGoneScreenDoNothing) {
    Alert* a = openAlert(true);
    int late = 0;
    DelayCall::call(std::function<void()>(whileAlive(a, [&](Alert&) { ++late; })), 0.2f);
    engine::Tween::to(
        nullptr, [] { return 0.0f; }, [](float) {}, 1, 0.3f)
        ->onComplete(whileAlive(a, [&](Alert&) { ++late; }));
    // The wrapper puts the live screen first and passes the call's own arguments after it, so a
    // service answer with a bool fits as well.
    auto answer = whileAlive(a, [&](Alert&, bool) { ++late; });
    world.destroy(a->gameObject());
    // Half a second covers both the delayed call at 0.2 s and the tween's end at 0.3 s, so each of
    // them really fires after the box has gone.
    runFor(0.5f);
    answer(true);
    EXPECT_EQ(late, 0);

    // The toast destroyed before its rise ended: its end finds nothing.
    GameHint::create("gone", engine::Color::white);
    // At 1.5 s the toast is in the middle of its rise. The further second after remove() passes
    // the 2 s mark where that rise would have ended.
    runFor(1.5f);
    GameHint::remove();
    runFor(1.0f);
    EXPECT_TRUE(world.findObjectsOfType<GameHint>().empty());
}

TEST(StoredCallbacks, RunAtMostOnce) {
    int n = 0;
    std::function<void()> cb = [&] { ++n; };
    // callOnce leaves the stored function empty, so the second call finds nothing to run. A
    // function that was never set is accepted in the same way.
    callOnce(cb);
    callOnce(cb);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(cb);
    std::function<void(int)> withArg;
    callOnce(withArg, 3);  // nothing to call
}

}  // namespace
