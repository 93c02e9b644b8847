// The drag pair, the panel that closes on a touch, the reveal button and the widgets only debug and
// developer runs show.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/Image.h"
#include "ui/framework/BlockEye.h"
#include "ui/framework/DragTarget.h"
#include "ui/framework/Dragable.h"
#include "ui/framework/SmallWidgets.h"

namespace {

// Notes every message that reaches its object.
class Messages : public engine::Component {
public:
    std::vector<std::string> heard;
    bool onMessage(std::string_view m, const void*) override {
        heard.emplace_back(m);
        return false;
    }
    // Compares whole names, so "onDrag" would not match "onDragEnter".
    bool has(std::string_view m) const {
        for (const auto& h : heard)
            if (h == m) return true;
        return false;
    }
};

// A board with two draggable elements and a separate ghost image that the drag target moves about
// in their place. Element b also carries a message recorder, so a test can see what the dragged
// element tells the one beneath it.
class DragPair : public ScreenTest {
protected:
    DragPair() {
        // Dragable keeps the current drag in static members such as beginRender. They are cleared
        // before and after each test, or a finished world's element would be seen by the next one.
        Dragable::resetStatics();
        fromText(R"(<Object name="Board" anchors="stretch"><Canvas/><DragTarget delegateImg="ghost"/>
            <Object name="a" anchors="bottomLeft" pos="200 200" size="100 100"><Image/><Dragable/></Object>
            <Object name="b" anchors="bottomLeft" pos="900 200" size="100 100"><Image/><Dragable/></Object>
            <Object name="ghost" anchors="bottomLeft" pos="100 900" size="50 50"><Image raycastTarget="false"/></Object>
            </Object>)");
        ghost = find("Board/ghost")->getComponent<engine::Image>();
        ghost->setEnabled(false);
        b = find("Board/b")->addComponent<Messages>();
        frames();
        // Read after the first frames and before any drag, as the resting place that the glide has
        // to return to.
        home = ghost->transform()->localPosition();
    }
    ~DragPair() override { Dragable::resetStatics(); }
    Dragable* a() const { return find("Board/a")->getComponent<Dragable>(); }

    engine::Image* ghost = nullptr;
    Messages* b = nullptr;
    engine::Vector3 home{};
};

TEST_F(DragPair, ADropOnAnotherElementHidesTheImageAtOnce) {
    const engine::Vector2 from = driver.centreOf("Board/a"), to = driver.centreOf("Board/b");
    driver.press(from);
    // Ten equal steps take the finger from a's centre to b's, so the drag begins, crosses the gap
    // and enters b as separate events, and the press is still held for the checks that follow.
    for (int i = 1; i <= 10; ++i)
        driver.moveTo(from + (to - from) * (static_cast<float>(i) / 10.0f));
    EXPECT_EQ(Dragable::beginRender.get(), a());
    EXPECT_EQ(std::any_cast<std::string>(a()->data), "aa");
    EXPECT_TRUE(ghost->enabled()) << "the image follows the finger";
    const engine::Vector3 at = ghost->transform()->position();
    EXPECT_NEAR(at.x, to.x, 0.5f);
    EXPECT_NEAR(at.y, to.y, 0.5f);
    EXPECT_TRUE(b->has("onDragEnter"));
    driver.release();
    EXPECT_TRUE(b->has("onDragDrop"));
    EXPECT_TRUE(a()->dropOnSomething);
    EXPECT_FALSE(ghost->enabled());
    // The image is hidden where it was dropped. Had it been sent home first, its x would be back
    // at the starting value.
    EXPECT_NE(ghost->transform()->localPosition().x, home.x) << "no glide home";
}

TEST_F(DragPair, ADropOverNothingGlidesHomeInHalfASecondThenHides) {
    // The point at height 700 is far above both elements, which lie around height 200, so nothing
    // takes the drop.
    driver.drag(driver.centreOf("Board/a"), {600, 700});
    EXPECT_FALSE(a()->dropOnSomething);
    // Halfway through the glide the image must still be visible and more than 10 away from home.
    // By 0.55 s it has arrived and is switched off.
    runFor(0.25f);
    EXPECT_TRUE(ghost->enabled());
    EXPECT_GT((ghost->transform()->localPosition() - home).magnitude(), 10.0f);
    runFor(0.3f);
    EXPECT_FALSE(ghost->enabled());
    EXPECT_NEAR((ghost->transform()->localPosition() - home).magnitude(), 0.0f, 0.01f);
}

class Widgets : public ScreenTest {};

TEST_F(Widgets, APanelClosesOnceTheFirstTouchEnds) {
    fromText(
        R"(<Object name="Tip" anchors="center" size="300 100"><Canvas/><DeactiveWhenMouseDown/></Object>)");
    frames();
    // The touch lands in the corner, away from the centred panel, so the panel reacts to a touch
    // that does not hit it.
    driver.press({50, 50});
    runFor(0.1f);
    EXPECT_TRUE(shown("Tip")) << "still held";
    driver.release();
    // The release alone does not hide the panel; that follows within the next 0.02 s.
    EXPECT_TRUE(shown("Tip"));
    runFor(0.02f);
    EXPECT_FALSE(shown("Tip"));
}

TEST_F(Widgets, TheRevealButtonShowsItsTargetAndNeverHidesIt) {
    // The panel is a child of the button but placed 200 above it, so once shown it does not cover
    // the spot that is clicked again.
    fromText(R"(<Object name="Page" anchors="stretch"><Canvas/>
        <Object name="more" anchors="center" size="200 100"><Image/><Button/><ShowObjectWhenClick target="panel"/>
          <Object name="panel" active="false" anchors="top" pos="0 200" size="200 100"/></Object></Object>)");
    frames();
    driver.click("Page/more");
    EXPECT_TRUE(shown("Page/more/panel"));
    driver.click("Page/more");
    EXPECT_TRUE(shown("Page/more/panel")) << "a second click leaves it shown";
}

TEST_F(Widgets, AReleaseBuildShowsNoneOfTheDebugAndDeveloperWidgets) {
    fromText(R"(<Object name="Page" anchors="stretch"><Canvas/>
        <Object name="debugOnly"><OnlyShowWhenDebug/></Object>
        <Object name="console"><ShowInGameDebugConsole console="ui/league/TopBar"/></Object>
        <Object name="veil" anchors="stretch"><Image/><BlockEye img="."/></Object></Object>)");
    frames(2);
    EXPECT_FALSE(shown("Page/debugOnly"));
    EXPECT_FALSE(shown("Page/veil"));
    EXPECT_FALSE(shown("TopBar"));
    // The one canvas is the page's own, which shows that the console's layout was never built, not
    // merely hidden.
    EXPECT_EQ(world.findObjectsOfType<engine::Canvas>().size(), 1u);
}

TEST_F(Widgets, ADeveloperRunShowsTheDebugOnlyObjects) {
    // Set before the layout is built, since the widget decides for itself as it starts up.
    world.setDeveloperMode(true);
    fromText(
        R"(<Object name="Page" anchors="stretch"><Canvas/><Object name="debugOnly"><OnlyShowWhenDebug/></Object></Object>)");
    frames(2);
    EXPECT_TRUE(shown("Page/debugOnly"));
}

TEST_F(Widgets, IOSHidesWhatOtherPhonesShow) {
    for (auto os : {platform::DeviceFacts::Os::IOS, platform::DeviceFacts::Os::Android}) {
        engine::GameObject* o = fromText(R"(<Object name="rate"><HideInIOS/></Object>)");
        // The system is set between building the object and its first frame, so the widget must
        // not read it before that frame. On Android the object stays active, on iOS it goes.
        o->getComponent<HideInIOS>()->device.os = os;
        frames();
        EXPECT_EQ(o->activeSelf(), os != platform::DeviceFacts::Os::IOS);
        world.destroy(o);
        frames();
    }
}

TEST_F(Widgets, InDeveloperModeTheMiddleButtonFreezesTheGameUnderADarkVeil) {
    world.setDeveloperMode(true);
    fromText(R"(<Object name="Eye" anchors="stretch"><Canvas/>
        <Object name="veil" active="false" anchors="stretch"><Image/></Object><BlockEye img="veil"/></Object>)");
    frames();
    // The watcher sits on the parent and the veil is its hidden child. The parent has to stay
    // active, or nothing would be listening for the button.
    ASSERT_TRUE(shown("Eye"));
    EXPECT_FALSE(shown("Eye/veil"));
    driver.press({900, 500});
    EXPECT_FALSE(shown("Eye/veil")) << "the primary button is the finger";
    driver.release();
    driver.press({900, 500}, engine::MouseButton::Middle);
    ASSERT_TRUE(shown("Eye/veil"));
    const engine::Color c = find("Eye/veil")->getComponent<engine::Image>()->color;
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The freeze left the time scale at 0, so it is set back to normal before the test ends.
    engine::Time::setTimeScale(1);
}

}  // namespace
