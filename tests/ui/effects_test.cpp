// The screens' entrances and exits on their timelines: slides, fades and zooms with the canvas's
// hit-testing, the held-back entrance, list cells one after another, the award box's shaking, blinking,
// and the hand-made easing formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/EaseUtil.h"
#include "ui/framework/FlashText.h"
#include "ui/framework/RenderSlideShowEffect.h"
#include "ui/framework/Shaker.h"
#include "ui/framework/UIEffectsControler.h"
#include "ui/framework/UIFadeEffect.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/framework/UIZoomEffect.h"

namespace {

// Screens built here share the name "Screen" and their panel the name "Panel", and the helpers
// find them by that path. A test that builds a second screen must therefore get rid of the first,
// by a destroying hide or by hand.
class Effects : public ScreenTest {
protected:
    // A screen with one 400 x 300 panel at (100, 50) carrying the effect written in xml.
    engine::GameObject* screenWith(const std::string& effect) {
        return fromText(R"(<Object name="Screen" anchors="stretch"><Canvas/>
            <Object name="Panel" pos="100 50" size="400 300"><Image/><CanvasGroup/>)" +
                        effect + "</Object></Object>");
    }
    engine::Vector3 panelPos() const { return find("Screen/Panel")->transform()->localPosition(); }
    float alpha() const { return find("Screen/Panel")->getComponent<engine::CanvasGroup>()->alpha; }
    // Read from the root canvas and not the panel, because the effects block touches for the whole
    // screen.
    bool hitTesting() const { return find("Screen")->getComponent<engine::Canvas>()->hitTesting; }
    template <class T>
    T* effect() const {
        // Also serves for other components of the panel, such as its CanvasGroup.
        return find("Screen/Panel")->getComponent<T>();
    }
};

TEST_F(Effects, ASlideComesInFromItsSideUntouchableUntilItRests) {
    struct Case {
        const char* direction;
        engine::Vector3 hidden;
    };
    // The hidden place is the resting place moved by the panel's own size towards the side it
    // comes from. For the 400 x 300 panel at (100, 50) that gives x = 100 + 400 = 500 or 100 - 400
    // = -300, and y = 50 + 300 = 350 or 50 - 300 = -250.
    for (const Case& c : {Case{"rightToLeft", {500, 50, 0}}, Case{"leftToRight", {-300, 50, 0}},
                          Case{"topToBottom", {100, 350, 0}}, Case{"bottomToTop", {100, -250, 0}}}) {
        SCOPED_TRACE(c.direction);
        screenWith(std::string("<UISlideEffect showEffect=\"") + c.direction + "\"/>");
        frames();  // started: at the hidden place, sliding in
        // A little travel is allowed, since the slide has already begun during these frames.
        EXPECT_LT(engine::Vector3::Distance(panelPos(), c.hidden), 60.0f);
        EXPECT_FALSE(hitTesting());
        runFor(0.35f);
        EXPECT_GT(engine::Vector3::Distance(panelPos(), c.hidden), 10.0f);
        EXPECT_FALSE(hitTesting());
        // Together with the 0.35 s before, this passes the end of the slide.
        runFor(0.36f);
        // An exact comparison: the slide has to finish on the resting place itself, not merely
        // close to it.
        EXPECT_EQ(panelPos(), (engine::Vector3{100, 50, 0}));
        EXPECT_TRUE(hitTesting());

        effect<UISlideEffect>()->hide(true);  // leaves the way it came, the screen going with it
        EXPECT_FALSE(hitTesting());
        // The screen must last until the panel is out: it is still there at 0.66 s and gone at
        // 0.71 s.
        runFor(0.66f);
        EXPECT_TRUE(shown("Screen"));
        runFor(0.05f);
        EXPECT_FALSE(shown("Screen"));
    }
}

// Through the real hit test: a tap on a sliding screen's button reaches it only while the screen rests.
TEST_F(Effects, ASlidingScreenIgnoresTapsUntilItRests) {
    int clicks = 0;
    fromText(R"(<Object name="Screen" anchors="stretch"><Canvas sortOrder="10"/>
        <Object name="Panel" size="800 600"><Image/><UISlideEffect showEffect="bottomToTop" hideOffsetRatio="0.2"/>
          <Object name="Btn" size="400 300"><Image/><Button/></Object></Object></Object>)")
        ->transform()
        ->find("Panel/Btn")
        ->gameObject()
        ->getComponent<engine::Button>()
        ->onClick.add([&clicks] { ++clicks; });
    // Partway through the slide, so the tap is aimed at a button that is still moving.
    runFor(0.3f);
    driver.click("Screen/Panel/Btn");
    EXPECT_EQ(clicks, 0);
    // 0.75 s in total, by which time the panel rests and the same tap counts.
    runFor(0.45f);
    driver.click("Screen/Panel/Btn");
    EXPECT_EQ(clicks, 1);
    // This hide keeps the screen, so the button still exists for the driver to aim at, and the
    // unchanged count shows that the tap was ignored.
    find("Screen/Panel")->getComponent<UISlideEffect>()->hide(false);
    frames();
    driver.click("Screen/Panel/Btn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Effects, AHideThatMayNotTouchTheScreenLeavesItAndAShowStopsADestroyingHide) {
    // Without control of the root canvas, even a destroying hide may only move the panel: the
    // screen stays and its hit-testing stays on.
    screenWith(R"(<UISlideEffect controlRootCanvas="false"/>)");
    runFor(0.75f);
    effect<UISlideEffect>()->hide(true);
    runFor(0.75f);
    EXPECT_TRUE(shown("Screen"));
    // No direction was given, so the panel left to the right, the side used by default: 100 + 400
    // = 500.
    EXPECT_EQ(panelPos(), (engine::Vector3{500, 50, 0}));
    EXPECT_TRUE(hitTesting());
    // The hide left this screen standing, so it is removed by hand before another "Screen" is
    // built.
    world.destroy(find("Screen"));
    frames();

    screenWith("<UISlideEffect/>");
    runFor(0.75f);
    effect<UISlideEffect>()->hide(true);
    // The hide is under way but not finished, so the removal of the screen is still to come when
    // show is called.
    runFor(0.3f);
    effect<UISlideEffect>()->show();
    EXPECT_EQ(panelPos(), (engine::Vector3{500, 50, 0}));  // jumps to the hidden place
    // Long enough for the interrupted hide to have run out too. Had it not been cancelled, the
    // screen would be gone by now.
    runFor(0.75f);
    EXPECT_TRUE(shown("Screen"));
    EXPECT_EQ(panelPos(), (engine::Vector3{100, 50, 0}));
    EXPECT_TRUE(hitTesting());
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(Effects, AHiddenPanelStaysInvisibleAndUntouchableUnlessToldToStayEnabled) {
    for (bool stillEnabled : {false, true}) {
        SCOPED_TRACE(stillEnabled);
        screenWith(std::string(R"(<UISlideEffect fadeWithAlpha="true" stillEnableAfterHide=")") +
                   (stillEnabled ? "true" : "false") + "\"/>");
        runFor(0.75f);
        effect<UISlideEffect>()->hide(false);
        // About halfway, where the alpha has to lie strictly between its ends whatever the easing.
        runFor(0.35f);
        EXPECT_GT(alpha(), 0.0f);
        EXPECT_LT(alpha(), 1.0f);
        runFor(0.4f);
        EXPECT_TRUE(shown("Screen"));
        // The panel fades out in both cases. With stillEnableAfterHide the alpha is put back to 1
        // at the end and touches work again; without it both stay off until the next show.
        EXPECT_EQ(alpha(), stillEnabled ? 1.0f : 0.0f);
        EXPECT_EQ(hitTesting(), stillEnabled);
        // Shown again, it is seen and touchable again.
        effect<UISlideEffect>()->show();
        runFor(0.75f);
        EXPECT_EQ(alpha(), 1.0f);
        EXPECT_TRUE(hitTesting());
        // hide(false) leaves the screen in place, so it is removed before the second case builds
        // its own.
        world.destroy(find("Screen"));
        frames();
    }
}

TEST_F(Effects, AFadeDriftsInAndIsUntouchableUntilItEnds) {
    int clicks = 0;
    screenWith(R"(<UIFadeEffect offset="0 -80" disableWhenFade="true"/>
                  <Object name="Btn" size="200 100"><Image/><Button/></Object>)")
        ->transform()
        ->find("Panel/Btn")
        ->gameObject()
        ->getComponent<engine::Button>()
        ->onClick.add([&clicks] { ++clicks; });
    frames();
    EXPECT_LT(alpha(), 0.1f);
    // The fade starts 80 below the resting place, at 50 - 80 = -30. The limit of -20 leaves room
    // for the drift of the first frames.
    EXPECT_LT(panelPos().y, 50.0f - 70.0f);
    // This effect blocks touches through the panel's CanvasGroup, not through the canvas as the
    // slide does.
    EXPECT_FALSE(effect<engine::CanvasGroup>()->interactable());
    runFor(0.25f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    driver.click("Screen/Panel/Btn");
    EXPECT_EQ(clicks, 0);
    // Just over half a second in all, when fade and drift have both ended and the group takes
    // touches again.
    runFor(0.26f);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(panelPos(), (engine::Vector3{100, 50, 0}));
    EXPECT_TRUE(effect<engine::CanvasGroup>()->interactable());
    driver.click("Screen/Panel/Btn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Effects, AZoomPopsInThenOutTakingTheScreen) {
    screenWith(R"(<UIZoomEffect disableCanvasWhenShow="true"/>)");
    frames();
    EXPECT_LT(find("Screen/Panel")->transform()->localScale().x, 0.3f);
    EXPECT_FALSE(hitTesting());
    // The fade is complete here but the pop is not, so touches must stay blocked: they wait for
    // the longer of the two.
    runFor(0.26f);
    EXPECT_EQ(alpha(), 1.0f);  // the fade takes 0.25 s
    EXPECT_FALSE(hitTesting());
    // 0.26 + 0.15 = 0.41 s, just past the end of the pop.
    runFor(0.15f);  // the pop 0.4 s
    EXPECT_EQ(find("Screen/Panel")->transform()->localScale(), engine::Vector3::one);
    EXPECT_TRUE(hitTesting());

    effect<UIZoomEffect>()->hide(true);
    EXPECT_FALSE(hitTesting());
    // The way out is shorter than the way in: the screen is still there after 0.33 s and gone by
    // 0.36 s.
    runFor(0.33f);
    EXPECT_TRUE(shown("Screen"));
    runFor(0.03f);
    EXPECT_FALSE(shown("Screen"));
}

TEST_F(Effects, AHeldBackEntranceWaitsForItsSignal) {
    fromText(R"(<Object name="Screen" anchors="stretch"><Canvas/>
        <UIEffectsControler slideEffects="Slide" zoomEffects="Zoom"/>
        <Object name="Slide" pos="0 0" size="400 300"><Image/><UISlideEffect/></Object>
        <Object name="Zoom" size="100 100"><Image/><CanvasGroup/><UIZoomEffect/></Object></Object>)");
    // Effects left to themselves would have begun from their hidden state. Listed in the
    // controller, they leave both objects at their resting place and full size for as long as
    // nothing calls showEffects.
    runFor(1.0f);
    EXPECT_EQ(find("Screen/Slide")->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(find("Screen/Zoom")->transform()->localScale(), engine::Vector3::one);
    world.destroy(find("Screen/Zoom"));
    frames();

    find("Screen")->getComponent<UIEffectsControler>()->showEffects();  // the zoom is gone: skipped
    frames();
    // The entrance starts from the hidden place at x = 0 + 400, so after a few frames the panel is
    // still beyond 300.
    EXPECT_GT(find("Screen/Slide")->transform()->localPosition().x, 300.0f);
    runFor(0.75f);
    EXPECT_EQ(find("Screen/Slide")->transform()->localPosition(), engine::Vector3::zero);
}

TEST_F(Effects, ListCellsComeInOneAfterAnother) {
    std::string cells;
    for (int i = 0; i < 4; ++i)
        cells +=
            "<Object name=\"Cell" + std::to_string(i) + "\" size=\"600 100\">" +
            R"(<Object name="Look" size="600 100"><Image/><CanvasGroup/><RenderSlideShowEffect/></Object></Object>)";
    fromText(R"(<Object name="Screen" anchors="stretch"><Canvas/><Object name="List" size="600 400">)" +
             cells + "</Object></Object>");
    // The effect moves the inner "Look" and not the cell, so this offset is relative to the cell
    // and 0 means in place.
    auto y = [this](int cell) {
        return engine::RectTransform::of(find("Screen/List/Cell" + std::to_string(cell) + "/Look"))
            ->anchoredPosition()
            .y;
    };
    frames();
    EXPECT_FLOAT_EQ(y(3), -300.0f);  // waiting below its place
    // Enough for the first cell to be moving while the last one still waits.
    runFor(0.06f);
    EXPECT_GT(y(0), -300.0f);
    EXPECT_FLOAT_EQ(y(3), -300.0f);  // 0.09 s after the first
    // The clock has now reached 0.09 s plus the frames already run, so the fourth cell has just
    // set off.
    runFor(0.03f);
    EXPECT_GT(y(3), -300.0f);
    runFor(0.4f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(y(i), 0.0f) << i;
}

TEST_F(Effects, TheAwardBoxShakesWiderWithARisingRattleThenOpens) {
    // The sound recorder goes in before the shaker, so that no rattle is missed.
    NotingSound* sound = addSound();
    engine::GameObject* box = fromText(R"(<Object name="Box" pos="10 20" size="200 200"><Image/></Object>)");
    int opened = 0;
    Shaker* shaker = box->addComponent<Shaker>();
    shaker->callBack = [&opened] { ++opened; };
    runFor(0.1f);
    float farthest = 0;
    // Steps frame by frame to catch the widest swing, until the box hides itself.
    while (shown("Box")) {
        const engine::Vector3 p = box->transform()->localPosition();
        farthest = std::max(farthest, engine::Vector3::Distance(p, {10, 20, 0}));
        world.step();
        // Keeps a box that never opens from looping for ever; the check after the loop then fails.
        if (world.timeState().time > 3.5) break;
    }
    EXPECT_FALSE(shown("Box"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sound->count(SoundManager::openAward), 1);
    // A rattle every other frame for 2.5 s at 60 frames a second.
    EXPECT_NEAR(sound->count(SoundManager::shake), 75, 2);
    // The swing has to be visible yet bounded, measured as distance from the box's starting place.
    EXPECT_GT(farthest, 4.0f);
    EXPECT_LT(farthest, 12.0f);
}

TEST_F(Effects, BlinksSevenTenthsOnAndHalfASecondOff) {
    // The blinking component sits on the parent and switches the named child, so hiding the label
    // does not hide the component with it.
    fromText(R"(<Object name="Screen" anchors="stretch"><Canvas/><FlashText target="Label"/>
        <Object name="Label" size="10 10"><Image/></Object></Object>)");
    // The checks sit on both sides of each switch: on at 0.65 s, off at 0.71 s, still off at 1.16
    // s and on again at 1.21 s, after 0.7 + 0.5 = 1.2 s.
    runFor(0.65f);
    EXPECT_TRUE(shown("Screen/Label"));
    runFor(0.06f);
    EXPECT_FALSE(shown("Screen/Label"));
    runFor(0.45f);
    EXPECT_FALSE(shown("Screen/Label"));
    runFor(0.05f);
    EXPECT_TRUE(shown("Screen/Label"));
}

TEST(EaseUtil, HandMadeEasings) {
    struct Case {
        // The arguments are the elapsed time, the start value, the change (not the end value) and
        // the duration.
        float (*fn)(float, float, float, float);
        float t, expected;
    };
    // From 10 by 20 over 2 s.
    for (const Case& c : {Case{EaseUtil::CubicEaseout, 1, 27.5f}, Case{EaseUtil::EaseOutCube, 2, 30},
                          Case{EaseUtil::SinEaseInout, 1, 20}, Case{EaseUtil::SinEaseInout, 0, 10},
                          Case{EaseUtil::EaseOutQuad, 1, 25}, Case{EaseUtil::EaseOutQuad, 2, 30}}) {
        // Halfway, at t = 1 of 2, the cubic ease-out gives 10 + 20 * (1 - 0.5^3) = 27.5, the
        // quadratic one 10 + 20 * (1 - 0.5^2) = 25 and the sine 10 + 20 * 0.5 = 20. At t = 2 the
        // ease-outs reach 10 + 20 = 30.
        EXPECT_NEAR(c.fn(c.t, 10, 20, 2), c.expected, 1e-4f) << c.t;
    }
}

}  // namespace
