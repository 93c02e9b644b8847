// The scene-change mask, the loading screens, the creeping progress bar and the small waiting panel.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AsynLoadingView.h"
#include "ui/framework/FakeLoading.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/SwitchSceneMask.h"

namespace {

class LoadingScreens : public ScreenTest {};

TEST_F(LoadingScreens, AMaskCoversForItsDelayThenFadesAndGoes) {
    SwitchSceneMask* first = SwitchSceneMask::create();
    // Masks are not shared: a second call makes another one, and each runs on its own delay. The
    // first is gone at 0.77 s while the second, which began fading at 0.5 s, is still there.
    SwitchSceneMask* second = SwitchSceneMask::create();
    ASSERT_NE(first, second);
    first->fadeOut(0.1f);
    second->fadeOut(0.5f);
    // Valid only while the first mask lives. The last read is at 0.44 s, in the middle of its
    // fade.
    engine::CanvasGroup* g = first->g.get();
    runFor(0.09f);
    EXPECT_FLOAT_EQ(g->alpha, 1);
    runFor(0.35f);
    EXPECT_GT(g->alpha, 0);
    EXPECT_LT(g->alpha, 1);
    runFor(0.33f);  // 0.77 s after the call
    EXPECT_EQ(world.findObjectsOfType<SwitchSceneMask>(), std::vector<SwitchSceneMask*>{second});
    runFor(0.45f);
    EXPECT_TRUE(world.findObjectsOfType<SwitchSceneMask>().empty());

    SwitchSceneMask* in = SwitchSceneMask::create();
    in->fadeIn();
    EXPECT_FLOAT_EQ(in->g->alpha, 0);
    runFor(0.55f);
    EXPECT_FLOAT_EQ(in->g->alpha, 1);
}

TEST_F(LoadingScreens, TheLoadingScreenShowsItsMessageAndTheBackgroundAskedFor) {
    struct Case {
        bool showBg;
        bool disableBg;
        bool league;
        bool plain;
    };
    // The second and third cases differ in disableBg alone, so the third shows that the flag hides
    // the plain background that would otherwise appear.
    for (const Case& c :
         {Case{true, false, true, false}, Case{false, false, false, true}, Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.showBg << c.disableBg);
        StageLoading* s = StageLoading::create(c.disableBg ? "" : "Fetching the time", c.showBg);
        // Set after create but before the first frame, which is still in time to decide the
        // background.
        StageLoading::instance()->disableBg = c.disableBg;
        frames();
        EXPECT_EQ(shown("StageLoading/league"), c.league);
        EXPECT_EQ(shown("StageLoading/bg"), c.plain);
        // No message keeps the layout's own.
        EXPECT_EQ(s->txt->text(), c.disableBg ? "Loading..." : "Fetching the time");
        StageLoading::remove();
        frames();
        EXPECT_FALSE(shown("StageLoading"));
    }
    StageLoading::remove();  // none up: nothing happens
}

// A loading screen made in the frame an older one was removed is the one remove reaches next.
TEST_F(LoadingScreens, ALoadingScreenMadeAsTheOldOneGoesStaysRemovable) {
    StageLoading::create("", true);
    frames();
    StageLoading::remove();
    // No frame has passed since remove, so the old screen's departure overlaps the new one's
    // start. The old one must not clear the instance that now belongs to next.
    StageLoading* next = StageLoading::create("", true);
    frames();
    EXPECT_EQ(StageLoading::instance(), next);
    StageLoading::remove();
    frames();
    EXPECT_FALSE(shown("StageLoading"));
}

TEST_F(LoadingScreens, TheFakeBarCreepsTowardElapsedTimeAndTheWorkEndsItFull) {
    NotingSound* sound = addSound();
    StageLoading2* s = StageLoading2::create("", true);
    frames();
    EXPECT_EQ(sound->count(SoundManager::openClickSound), 1);
    EXPECT_TRUE(shown("StageLoading2/league"));
    EXPECT_FALSE(shown("StageLoading2/bg"));
    auto* fake = world.findObjectOfType<FakeLoading>();
    MyProgressBar* bar = fake->bar.get();
    float last = 0;
    // Gathers all 600 comparisons into one result, so a bar that ever steps back fails once and
    // not on every frame.
    bool monotone = true;
    for (int i = 0; i < 600; ++i) {
        frames();
        monotone = monotone && bar->progress() >= last;
        last = bar->progress();
        // The 120th frame, 2 s in at 60 frames a second; the whole loop covers 10 s.
        if (i == 119) {
            // At 2 s the target has jumped to near half way; the bar creeps about a second behind it.
            EXPECT_GT(fake->_targetProgress, 0.35f);
            EXPECT_LE(fake->_targetProgress, 0.5f);
            EXPECT_GT(last, 0.15f);
            EXPECT_LT(last, fake->_targetProgress);
        }
    }
    EXPECT_TRUE(monotone);
    EXPECT_GT(last, 0.9f);
    EXPECT_LE(last, 1.0f);
    EXPECT_FLOAT_EQ(bar->bar->transform()->localScale().x, last);
    // Finishing must also switch off the fake progress, or its next update could move the bar away
    // from full.
    s->setLoadindDone();
    EXPECT_FALSE(fake->enabled());
    EXPECT_FLOAT_EQ(bar->progress(), 1);
    StageLoading2::remove();
    frames();
    EXPECT_EQ(StageLoading2::instance(), nullptr);

    StageLoading2::create("", false);
    frames();
    EXPECT_TRUE(shown("StageLoading2/bg"));
    EXPECT_FALSE(shown("StageLoading2/league"));
}

TEST_F(LoadingScreens, AWaitingPanelAskedToCloseEarlyStaysASecondThenSlidesOut) {
    AsynLoadingView* view = AsynLoadingView::create();
    ASSERT_NE(view, nullptr);
    // Only one panel at a time: create gives null while another is up.
    EXPECT_EQ(AsynLoadingView::create(), nullptr);
    runFor(0.2f);
    AsynLoadingView::close();
    // The instance is released at once although the panel stays visible, so the test follows it
    // through its own pointer.
    EXPECT_EQ(AsynLoadingView::instance(), nullptr);
    // 0.95 s after creation, just short of the full second; the next 0.1 s crosses it and the
    // slide begins.
    runFor(0.75f);
    EXPECT_FALSE(view->_hiding);
    runFor(0.1f);
    EXPECT_TRUE(view->_hiding);
    EXPECT_TRUE(shown("AsynLoadingView"));
    runFor(0.45f);  // the slide out takes 0.4 s
    EXPECT_FALSE(shown("AsynLoadingView"));
}

}  // namespace
