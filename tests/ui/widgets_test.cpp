// The star points bar and its pop-up, the progress bar and the corner cover.
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "career/K4RGlobalStatusVO.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/UnlockBlack.h"

namespace {

// One bar on a stretched canvas. Expected places are worked out from the bar's own left and right
// ends, so the checks do not depend on where the layout puts it.
class StarPoints : public ScreenTest {
protected:
    StarPoints() {
        engine::GameObject* screen =
            fromText(R"(<Object name="Screen" anchors="stretch"><Canvas/></Object>)");
        bar = UiLayouts::instantiate("ui/league/StarPointsBar", screen->transform())
                  ->getComponent<StarPointsBar>();
        // The bar has to start and be laid out before its positions mean anything.
        frames();
    }
    std::string text() const { return bar->txt->text(); }
    float indicatorX() const { return bar->indicatorTrans->position().x; }
    // The point a given share of the way along the bar: 0 is the left end, 1 the right end, and
    // 0.25 a quarter of the way.
    float xAt(float fraction) const {
        return bar->leftTrans->position().x +
               (bar->rightTrans->position().x - bar->leftTrans->position().x) * fraction;
    }

    StarPointsBar* bar = nullptr;
};

TEST_F(StarPoints, MarkersAndBandsStandAtTheLevelThresholds) {
    EXPECT_NEAR(bar->leagueTrans2->position().x, xAt(400.0f / 6000), 0.01f);
    EXPECT_NEAR(bar->leagueTrans3->position().x, xAt(2500.0f / 6000), 0.01f);
    EXPECT_NEAR(bar->leagueTrans4->position().x, xAt(5500.0f / 6000), 0.01f);
    // The bands share a width of 1000 in proportion to their points. The second runs from 400 to
    // 2500, so it takes 2100 / 6000 of 1000, which is 350.
    EXPECT_FLOAT_EQ(bar->E1->preferredWidth(), 66.666664f);
    EXPECT_FLOAT_EQ(bar->E2->preferredWidth(), 350.0f);
    EXPECT_FLOAT_EQ(bar->E3->preferredWidth(), 500.0f);
    EXPECT_FLOAT_EQ(bar->E4->preferredWidth(), 83.333336f);
}

TEST_F(StarPoints, AnAnimationTakesItsShareOfTheRangeAndTellsItsEndOnce) {
    struct Case {
        int from, to;
        float duration;
        int shown;  // at the end
    };
    // The full range takes 1 s, a step of 10 points 0.25 s, and no change at all still 0.1 s
    // before its end is told. The last case aims past the range and must stop at 6000.
    for (const Case& c : {Case{0, 6000, 1.0f, 6000}, Case{2000, 2010, 0.25f, 2010}, Case{100, 100, 0.1f, 100},
                          Case{3000, 9000, 1.0f, 6000}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        int ends = 0;
        // Set anew in each pass, because the bar drops the callback once it has run.
        bar->onComplete = [&ends] { ++ends; };
        bar->setValue(c.from, c.to, 0.5f);
        EXPECT_EQ(text(), std::to_string(c.from) + "/6000");
        EXPECT_NEAR(indicatorX(), xAt(c.from / 6000.0f), 0.01f);
        // Runs through the 0.5 s delay and stops 0.05 s before the end, at 1.45 s for the full
        // range.
        runFor(0.5f + c.duration - 0.05f);
        EXPECT_EQ(ends, 0);
        // A small change may already read as its final number this close to the end, and 100 to
        // 100 reads so throughout, so only large changes are checked.
        if (c.to - c.from > 1000) {
            EXPECT_NE(text(), std::to_string(c.shown) + "/6000");
        }
        runFor(0.07f);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(text(), std::to_string(c.shown) + "/6000");
        EXPECT_NEAR(indicatorX(), xAt(c.shown / 6000.0f), 0.01f);
        runFor(0.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(bar->onComplete);
    }
}

TEST_F(StarPoints, AValueWithoutAnimationStandsAtOnce) {
    // No frame is run afterwards: text and indicator must be right when the call returns. 1500 of
    // 6000 is a quarter of the bar.
    bar->setValue(1500);
    EXPECT_EQ(text(), "1500/6000");
    EXPECT_NEAR(indicatorX(), xAt(0.25f), 0.01f);
}

TEST_F(StarPoints, ThePopUpShowsTheCareersPointsAndOpensTheClubsToLookAt) {
    K4RGlobalStatusVO record;
    record.starPoints = 2600;
    // Has to be current before the pop-up is created, as its points come from the career.
    K4RGlobalCookie::setCurrentLeagueData(record);
    StarPointsView::create();
    runFor(0.5f);
    EXPECT_EQ(find("StarPointsView")->getComponent<StarPointsView>()->starPointsTxt->text(), "2600");
    driver.click("StarPointsView/Panel/checkBtn");
    auto* teams = world.findObjectOfType<ChooseTeamView>();
    ASSERT_NE(teams, nullptr);
    EXPECT_TRUE(teams->justForView);
    world.destroy(teams->gameObject());
    runFor(0.05f);  // gone at the frame's end: the browser lay over the pop-up
    driver.click("StarPointsView/Panel/closeBtn");
    EXPECT_FALSE(shown("StarPointsView"));
}

TEST(MyProgressBar, FillsByScaleWithinTheBar) {
    engine::World world;
    world.makeCurrent();
    engine::GameObject* root = UiLayouts::of(world).instantiateText(
        R"(<Object name="Progress" size="400 20"><MyProgressBar/><Object name="bar" size="400 20"><Image/></Object></Object>)",
        "test");
    auto* progress = root->getComponent<MyProgressBar>();
    // Values outside 0 to 1 are held at the nearer end: 1.5 fills the bar and -0.2 empties it.
    // Only the x scale changes.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}}) {
        progress->setProgressNow(in);
        EXPECT_EQ(progress->progress(), out);
        EXPECT_EQ(world.find("Progress/bar")->transform()->localScale(), (engine::Vector3{out, 1, 1}));
    }
}

TEST_F(ScreenTest, TheCornerCoverGoesOnTheThirdPressInTheCorner) {
    fromText(
        R"(<Object name="Cover" anchors="stretch"><Canvas/><UnlockBlack/><Image color="#000000ff"/></Object>)");
    const engine::Vector2 corner{50, 1030};
    // Two of these four presses are in the corner. The ones at the centre and at x 150 do not
    // count, but they do not reset the count either, so the next corner press is the third.
    for (engine::Vector2 p : {corner, engine::Vector2{960, 540}, corner, engine::Vector2{150, 1030}}) {
        driver.click(p);
        EXPECT_TRUE(shown("Cover"));
    }
    driver.click(corner);
    EXPECT_FALSE(shown("Cover"));
}

}  // namespace
