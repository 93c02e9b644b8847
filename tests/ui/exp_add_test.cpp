/*
 * Follows experience from a finished training run, through the screen where one foot takes it, to
 * the hub. A run leaves its experience waiting in the career and its slot, and the screen picks
 * that amount up when it opens, so the run has to come first. Choosing a foot moves and saves the
 * whole amount at once, while the bars catch up as time passes. The tests therefore check the
 * career and the slot file right after the choice, but advance the clock before they read a bar or
 * the scene.
 */
#include <gtest/gtest.h>

#include "MatchRoadTest.h"
#include "career/K4RExpUtil.h"
#include "career/K4RTrainingManager.h"
#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/LayoutBinding.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/ExpBar.h"

namespace {

class ExpAdd : public MatchRoadTest {
protected:
    // A finished training run of level 1 that scored goals: its stars' experience waits for a foot.
    void trainingRun(int goals) { K4RTrainingManager::updateTraning(1, goals); }

    // The single step lets the view start, so its amount and texts are ready when it is returned.
    ExpAddView* openExp(bool canInteract = true) {
        ExpAddView* view = ExpAddView::create(canInteract);
        world->step();
        return view;
    }
};

}  // namespace

TEST_F(ExpAdd, TheLayoutHoldsWhatTheScreenFinds) {
    using ui_test::bind;
    UiLayouts::of(*world);
    // Each path must exist in the layout and carry the given component type, so a renamed object
    // fails here and not somewhere inside the screen.
    ui_test::expectLayoutBinds(
        *world, ExpAddView::LAYOUT,
        {bind<engine::Slider>("Panel/leftBar/slider"), bind<engine::Text>("Panel/rightBar/expTxt"),
         bind<engine::Image>("Panel/leftBar/expCircle"), bind<engine::Button>("Panel/leftBtn"),
         bind<engine::Button>("Panel/rightBtn"), bind<engine::Text>("Panel/expParts/expTxt"),
         bind<engine::Button>("Panel/closeBtn"), bind<engine::Button>("bg")});
}

TEST_F(ExpAdd, TwoNewStarsFillTheChosenFootLevelByLevelThenTheHub) {
    career().skill.leftFootExpNew = 25;
    trainingRun(2);
    ExpAddView* view = openExp();
    // Two stars are worth 40, 20 for each.
    EXPECT_EQ(view->exp, 40);
    EXPECT_EQ(view->textOf("Panel/expParts/expTxt"), "40");
    EXPECT_TRUE(view->shown("Panel/leftBtn"));
    EXPECT_FALSE(view->shown("Panel/closeBtn"));
    EXPECT_TRUE(view->click("Panel/leftBtn"));
    EXPECT_FALSE(view->shown("Panel/rightBtn"));  // one foot takes the whole run
    // The button is hidden by now, so the handler is called directly: a second choice must give
    // nothing to the other foot.
    view->onAddRight();
    EXPECT_EQ(career().skill.leftFootExpNew, 25 + 40);
    EXPECT_EQ(career().skill.rightFootExpNew, 0);
    EXPECT_EQ(saved().skill.leftFootExpNew, 25 + 40);
    // The waiting amount is cleared in the same file that holds the foot's gain, so a restart
    // cannot hand it out twice.
    EXPECT_EQ(saved().trainingExp, 0);
    ExpBar* bar = view->child<ExpBar>("Panel/leftBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->filling());
    // Gives the bar time to climb from 25 to 65. At 30 points a level, 65 = 2 * 30 + 5, which
    // reads as level 2 and "5/30".
    seconds(3.0f);
    EXPECT_EQ(bar->currentLv(), 2);
    EXPECT_EQ(view->textOf("Panel/leftBar/expTxt"), "5/30");
    seconds(ExpAddView::CONTINUE_DELAY + 0.1f);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
}

TEST_F(ExpAdd, ARunsExperienceWaitsInTheSlotUntilAFootTakesIt) {
    trainingRun(3);
    EXPECT_EQ(saved().trainingExp, 60);
    // The app ends on the experience screen; the next start reads the slot again.
    const std::string slot = K4RGlobalCookie::current_data_name();
    // Drops the career held in memory, so what is found after loading the slot can only have come
    // from the file.
    K4RGlobalCookie::reset();
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(slot));
    EXPECT_TRUE(ExpAddView::hasWaitingExp());
    ExpAddView* view = openExp();
    EXPECT_EQ(view->exp, 60);
    view->onAddRight();
    EXPECT_EQ(career().skill.rightFootExpNew, 60);
    EXPECT_FALSE(ExpAddView::hasWaitingExp());
    trainingRun(3);  // the same stars again earn nothing new
    EXPECT_EQ(saved().trainingExp, 0);
}

TEST_F(ExpAdd, NothingToGiveOrFullFeetGoStraightToTheHub) {
    // The returned view is not kept, because with nothing to give it leaves for the hub by itself.
    openExp();
    world->runFrames(2);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    career().skill.leftFootExpNew = K4RExpUtil::MAX_EXP;
    career().skill.rightFootExpNew = K4RExpUtil::MAX_EXP;
    trainingRun(2);
    // With both feet full no foot could take the run's experience, so it must not count as
    // waiting.
    EXPECT_FALSE(ExpAddView::hasWaitingExp());
}

TEST_F(ExpAdd, TheLastLevelDropsTheRest) {
    // Ten points below the limit: of the run's 40 only 10 fit, and the other 30 are lost.
    career().skill.leftFootExpNew = 2990;
    trainingRun(2);
    // Held by a Ref because the view may be destroyed when the hub loads; the assertion below then
    // fails cleanly where a raw pointer would dangle.
    engine::Ref<ExpAddView> view(openExp());
    view->onAddLeft();
    EXPECT_EQ(career().skill.leftFootExpNew, K4RExpUtil::MAX_EXP);
    seconds(0.6f);  // one step of 10, before the hub loads
    ASSERT_TRUE(view);
    // At the limit the bar shows a full last level. Plain division would leave a remainder of 0
    // and read "0/30".
    EXPECT_EQ(view->textOf("Panel/leftBar/expTxt"), "30/30");
    EXPECT_EQ(view->child<ExpBar>("Panel/leftBar")->currentLv(), 100);
}

TEST_F(ExpAdd, TheViewingModeOnlyShowsBothFeet) {
    career().skill.leftFootExpNew = 65;
    // Waiting experience is set on purpose, to show that the viewing mode neither offers nor uses
    // it up.
    career().trainingExp = 40;
    ExpAddView* view = openExp(false);
    EXPECT_TRUE(view->shown("Panel/closeBtn"));
    EXPECT_FALSE(view->shown("Panel/leftBtn"));
    EXPECT_EQ(view->textOf("Panel/leftBar/lvTxt"), "0");  // counting up from 0
    // Waits out the delay before the counting and then the counting itself; 65 points again make
    // level 2 and "5/30".
    seconds(ExpBar::COUNT_DELAY + 1.1f);
    EXPECT_EQ(view->textOf("Panel/leftBar/lvTxt"), "2");
    EXPECT_EQ(view->textOf("Panel/leftBar/expTxt"), "5/30");
    // Called directly since the button is hidden: in this mode the handler must leave both the
    // foot and the waiting amount alone.
    view->onAddLeft();
    EXPECT_EQ(career().skill.leftFootExpNew, 65);
    EXPECT_EQ(career().trainingExp, 40);
}

TEST_F(ExpAdd, TheHubOffersExperienceThatWaitsBeforeItsQueue) {
    trainingRun(2);
    world->loadScene(SceneNames::LEAGUE_SCENE);
    world->runFrames(3);
    // The test did not create this view; the hub opened it on finding experience in the career.
    ExpAddView* view = find<ExpAddView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->exp, 40);
    view->onAddLeft();
    // Covers the filling of the bar, the pause after it and the loading of the hub.
    seconds(3);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    EXPECT_EQ(find<ExpAddView>(), nullptr);  // the hub again, nothing waiting
    EXPECT_EQ(saved().skill.leftFootExpNew, 40);
}
