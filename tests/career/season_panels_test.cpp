// The developer panels that drive the season without a kick.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "career/K4RExpUtil.h"
#include "career/K4RGlobalSession.h"
#include "career/SkipLeague.h"
#include "career/TestNewLeague.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

// Stands in for the screen and counts the refreshes a panel asks for, so a test can tell a button
// that did nothing from one that ran.
class CountingView : public SeasonPanelView {
public:
    void refreshNextMatch() override { ++nextMatch; }
    void refreshPopups() override { ++popups; }
    void refreshNewOffer() override { ++offers; }
    void showNews(const NewsVO&) override { ++news; }
    int nextMatch = 0, popups = 0, offers = 0, news = 0;
};

class SeasonPanels : public SeasonFixture {
protected:
    void SetUp() override {
        // The base comes first, and the career has to exist before a panel works on it.
        SeasonFixture::SetUp();
        startCareer(28);
        panel_ = world_.createObject("SkipLeague")->addComponent<SkipLeague>();
        view_ = std::make_shared<CountingView>();
        panel_->view = view_;
    }
    void TearDown() override {
        // The input state is global, so a key left down would carry over into the next test.
        engine::Input::reset();
        SeasonFixture::TearDown();
    }
    void pressN() {
        engine::Input::state().keyDown(engine::KeyCode::N);
        // The panel is updated directly while the key counts as pressed; the release and the new
        // frame after it let the next call be a fresh press.
        panel_->update();
        engine::Input::state().keyUp(engine::KeyCode::N);
        engine::Input::state().beginFrame();
    }
    // Leaves out onLeft and onRight, which work outside developer mode as well.
    void pressEveryButton() {
        panel_->simWin();
        panel_->simDraw();
        panel_->simLose();
        panel_->simNextMatch(K4RMatchResult::WIN);
        panel_->onCoins();
        panel_->onGems();
        panel_->onStars();
        panel_->onClear();
        panel_->showNews();
        pressN();
    }

    engine::World world_;
    SkipLeague* panel_ = nullptr;
    std::shared_ptr<CountingView> view_;
};

TEST_F(SeasonPanels, OutsideDeveloperModeOnlyTheExperienceButtonsChangeTheCareer) {
    const K4RGlobalStatusVO before = career();
    pressEveryButton();
    EXPECT_EQ(career(), before);
    // The slot is checked too, since a change could be saved without showing in the live record.
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1"), std::optional<K4RGlobalStatusVO>(before));
    EXPECT_EQ(view_->nextMatch + view_->popups + view_->offers + view_->news, 0);
    EXPECT_EQ(K4RLeagueMatch::instance(), nullptr);

    panel_->onLeft();
    panel_->onRight();
    EXPECT_EQ(career().skill.leftFootExpNew, K4RExpUtil::MAX_EXP);
    EXPECT_EQ(career().skill.rightFootExpNew, K4RExpUtil::MAX_EXP);
    // Read back from the slot, which shows that the experience buttons also save.
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->skill.rightFootExpNew, K4RExpUtil::MAX_EXP);
}

TEST_F(SeasonPanels, InDeveloperModeTheButtonsBookMatchesAndChangeTheBalances) {
    world_.setDeveloperMode(true);
    panel_->simWin();
    ASSERT_EQ(career().roundRecords.size(), 1u);
    EXPECT_EQ(career().roundRecords[0].result, K4RMatchResult::WIN);
    EXPECT_GE(career().roundRecords[0].goals, 100);  // the panel's debug goals show in every total
    ASSERT_NE(K4RLeagueMatch::instance(), nullptr);
    EXPECT_EQ(K4RLeagueMatch::instance()->resultData().result, K4RMatchResult::WIN);
    // The booked match counts towards the session as if it had been played.
    EXPECT_EQ(K4RGlobalSession::instance()->playedRounds, 1);
    EXPECT_EQ(std::make_tuple(view_->nextMatch, view_->popups, view_->offers), std::make_tuple(1, 1, 1));
    pressN();
    // Two matches were booked, one by button and one by key, so round 1 has become 3.
    EXPECT_EQ(career().round, 3);
    EXPECT_EQ(view_->nextMatch, 2);

    panel_->onCoins();
    panel_->onGems();
    panel_->onStars();
    // One press each adds 100 coins, 10 gems and 100 star points to balances of 0.
    EXPECT_EQ(std::make_tuple(career().coin, career().gem, career().starPoints),
              std::make_tuple(100, 10, 100));
    panel_->onLeft();
    EXPECT_EQ(career().skill.leftFootExpNew, 3000);
    panel_->onClear();
    EXPECT_EQ(std::make_tuple(career().coin, career().gem, career().starPoints, career().energy,
                              career().skill.leftFootExpNew),
              std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->coin, 0);
}

TEST_F(SeasonPanels, TheSeasonPanelWritesOverNoCareer) {
    const K4RGlobalStatusVO before = career();
    // Leaves the game with no current career while the slot still holds one, so the panel has
    // nothing to play and must not overwrite the slot.
    K4RGlobalCookie::clearCurrentLeagueData();
    world_.createObject("TestNewLeague")->addComponent<TestNewLeague>();
    world_.step();
    EXPECT_TRUE(logged(errors_, "no test career"));
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1"), std::optional<K4RGlobalStatusVO>(before));
}

TEST_F(SeasonPanels, TheSeasonPanelPlaysASeasonAndRefusesToChangeItEarly) {
    // Frees the slot, without which the panel would refuse to start its own career.
    K4RGlobalCookie::Delete("NEW_DATA1", 0);
    TestNewLeague* test = world_.createObject("TestNewLeague")->addComponent<TestNewLeague>();
    world_.step();
    ASSERT_EQ(career().myClub, TestNewLeague::CLUB);
    EXPECT_EQ(career().playerNation, TestNewLeague::NATION);

    // Entry 3 of the list is a defeat, and onResultChange has to run before the choice takes
    // effect.
    test->dp = 3;
    test->onResultChange();
    test->simNextMatch();
    EXPECT_EQ(career().roundRecords.back().result, K4RMatchResult::LOSE);
    const K4RGlobalStatusVO before = career();
    // One round in, the league is far from over: the call must log and change nothing.
    test->nextSeason();
    EXPECT_TRUE(logged(errors_, "league not end"));
    EXPECT_EQ(career(), before);

    test->dp = 0;
    test->onResultChange();
    // Entry 0 fixes no result and is held as -1.
    EXPECT_EQ(test->result, -1);
    test->autoRunLeague();
    // The two presses cancel out before a frame passes, so the step below must leave the season at
    // 0.
    test->autoRunLeague();  // a second press stops it before it runs
    world_.step();
    EXPECT_EQ(career().season, 0);
    test->autoRunLeague();
    EXPECT_TRUE(test->isAutoRunning());
    // Two frames are enough for the whole season and the change to the next, after which the run
    // switches itself off.
    world_.runFrames(2);
    EXPECT_FALSE(test->isAutoRunning());
    EXPECT_EQ(career().season, 1);
    EXPECT_EQ(career().round, 1);

    test->simAllLeftMatchs();
    // Nothing is left to play by now, so this call can only log.
    test->simNextMatch();
    EXPECT_TRUE(logged(errors_, "league and cup all done!"));
}

}  // namespace
