// The arcade panel and chooser and the training list: the lock arithmetic, the scroll target and group
// lock, the level cells' colours and stars, and the start rules of a level, over a real career.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/Cookie.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "core/KickSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/GPlay.h"
#include "ui/MatchStarts.h"
#include "ui/economy/ArcadeView.h"
#include "ui/economy/PracticeRules.h"
#include "ui/economy/TrainingRender.h"
#include "ui/economy/TrainingView.h"
#include "ui/framework/StageLoading.h"

namespace {

// Checks the practice menus in two layers: first the pure rules for opening the arcade, placing
// the training list and starting a level, then the real views over a career. In the view tests a
// tap goes through those rules, a loading screen covers the wait, and the start command is
// recorded in a list of names only after a delay, so the tests advance time in steps and look at
// the state between them. The mode and the training run outlive a view, which is why the fixture's
// teardown resets both.
TEST(PracticeRules, TheArcadeOpensFiveLeagueMatchesAfterTheLastRun) {
    // The matches left are last + 5 - played, and the arcade is open once that is zero or less.
    // After a run at 10, 14 played leaves 1 and 15 leaves 0. The result is not clamped: 30 played
    // gives -15. A new career at 0 and 0 also has to wait for 5.
    for (auto [played, last, open, left] : {std::tuple{10, 10, false, 5},
                                            {14, 10, false, 1},
                                            {15, 10, true, 0},
                                            {0, 0, false, 5},
                                            {30, 10, true, -15}}) {
        EXPECT_EQ(PracticeRules::arcadeOpen(played, last), open) << played << " " << last;
        EXPECT_EQ(PracticeRules::matchesToArcade(played, last), left) << played << " " << last;
    }
}

TEST(PracticeRules, TheTrainingListOpensOnTheCurrentGroupUnlessItIsLocked) {
    struct Case {
        int currentLevel, clubHalfStars, group;
    };
    // Groups hold 20 levels, so level 46 lies in group (46 - 1) / 20 = 2. If that group is locked
    // the list opens one earlier: with 4 half stars the result is 1. Level 101 would fall in group
    // 5 and is held to the last one, 4, while level 100 with 9 half stars steps back from 4 to 3.
    for (const Case& c : {Case{46, 6, 2}, Case{46, 4, 1}, Case{46, 10, 2}, Case{1, 0, 0}, Case{21, 3, 0},
                          Case{21, 4, 1}, Case{101, 10, 4}, Case{100, 9, 3}}) {
        EXPECT_EQ(PracticeRules::scrollGroup(c.currentLevel, c.clubHalfStars), c.group)
            << c.currentLevel << " " << c.clubHalfStars;
    }
    // Group 0 needs no half stars, group 1 needs 4 and group 4 needs 10; reaching the number
    // exactly unlocks.
    for (auto [group, stars, locked] :
         {std::tuple{0, 0, false}, {1, 3, true}, {1, 4, false}, {4, 9, true}, {4, 10, false}})
        EXPECT_EQ(PracticeRules::groupLocked(group, stars), locked) << group << " " << stars;
}

TEST(PracticeRules, AStartNeedsALevelReachedRunsLeftAndEnergy) {
    K4RGlobalStatusVO r;
    r.playedTotalLeagueMatchs = 8;
    // Equal to the matches played, so the trainNum set in each case counts against the limit
    // instead of starting again.
    r.lastTrainRound = 8;
    struct Case {
        const char* what;
        int level, stars, trainNum;
        bool talent;
        int energy;
        TrainingStart start;
    };
    // The current level is 10 throughout: level 12 is out of reach, while level 10 itself may
    // start. The run limit is 2, or 4 with the talent, and is met at equality, so 2 runs are
    // refused without the talent and allowed with it. One energy is enough.
    for (const Case& c : {Case{"three stars", 3, 3, 0, false, 5, TrainingStart::NOTHING},
                          Case{"not reached", 12, 0, 0, false, 5, TrainingStart::NOTHING},
                          Case{"limit 2", 5, 1, 2, false, 5, TrainingStart::TOO_MANY},
                          Case{"limit 4 with the talent", 5, 1, 2, true, 5, TrainingStart::START},
                          Case{"talent limit", 5, 1, 4, true, 5, TrainingStart::TOO_MANY},
                          Case{"no energy", 5, 1, 0, false, 0, TrainingStart::ENERGY_SHOP},
                          Case{"start", 10, 2, 1, false, 1, TrainingStart::START}}) {
        r.trainNum = c.trainNum;
        EXPECT_EQ(PracticeRules::trainingStart(c.level, c.stars, 10, r, c.talent, c.energy), c.start)
            << c.what;
    }
    r.trainNum = 2;
    r.playedTotalLeagueMatchs = 9;  // a league match since: the count starts again
    // The call writes to the record it is given: it sees 9 matches against a last training at 8,
    // clears trainNum and moves lastTrainRound to 9. Callers therefore have to pass the real
    // record, not a copy.
    EXPECT_EQ(PracticeRules::trainingStart(5, 0, 10, r, false, 3), TrainingStart::START);
    EXPECT_EQ(r.trainNum, 0);
    EXPECT_EQ(r.lastTrainRound, 9);
}

class PracticeMenus : public EconomyTest {
protected:
    void TearDown() override {
        KickSession::mode = KickGameMode::TUTO;
        K4RTraningMatch::remove();
        EconomyTest::TearDown();
    }
    // Finds a cell by its level, not by its place in the list, and gives nullptr when no cell
    // holds that level. The training view must be open, since the lookup result is used unchecked.
    TrainingRender* levelCell(int level) {
        for (TrainingRender* c : find("TrainingView")->getComponentsInChildren<TrainingRender>(true))
            if (c->level() == level) return c;
        return nullptr;
    }
};

TEST_F(PracticeMenus, TheArcadePanelCountsTheMatchesToPlayAndTheChooserShowsTheBests) {
    career().playedTotalLeagueMatchs = 12;
    career().lastDartKickRound = 10;
    auto* part = EconomyLayouts::instantiate("ui/league/KickDartPart")->getComponent<KickDartPart>();
    frames();
    EXPECT_FALSE(part->kickBtn->interactable());
    EXPECT_TRUE(part->lockedObj->activeSelf());
    // Last run at 10 plus 5, less 12 played, leaves 3 matches.
    EXPECT_EQ(part->unlockDartTxt->text(), LM::getText("unlockDart", {3}));
    part->toggle();
    EXPECT_FALSE(part->leaderboardPart1->activeSelf());
    EXPECT_FALSE(part->leaderboardPart2->activeSelf());

    part->onKick();
    frames();
    auto* arcade = find("ArcadeView")->getComponent<ArcadeView>();
    EXPECT_EQ(arcade->bestTxt1->text(), LM::getText("best_", {Cookie::bestDartPoints()}));
    arcade->onMode2();
    EXPECT_NE(StageLoading::instance(), nullptr);
    frames();
    EXPECT_EQ(find("ArcadeView"), nullptr) << "the chooser goes at once";
    // The loading screen is up and the chooser gone, yet the command has not run; it follows
    // within the next 1.05 seconds.
    EXPECT_TRUE(starts.empty());
    runFor(1.05f);
    EXPECT_EQ(starts, std::vector<std::string>{"coin kick"}) << "the start command a second later";
}

TEST_F(PracticeMenus, TheArcadesLeaderboardButtonsComeBackWhateverTheSignInAnswers) {
    startAds();  // the phone's services, the games service among them
    platform::SettingsStore& store = platform::SettingsStore::shared();
    Cookie::setBestDartPoints(31);
    auto* part = EconomyLayouts::instantiate("ui/league/KickDartPart")->getComponent<KickDartPart>();
    frames();
    const std::string score = "games.score." + GPlay::identifier(GPlay::LEADER_BOARD_ID_FOR_DART);
    // The failing sign-in has to come first: the score is kept in the store, so after a successful
    // one the 31 would still be there and the expected 0 could not be checked. In both cases the
    // button stays off until the answer arrives.
    for (const char* silent : {"fail", "ok"}) {
        SCOPED_TRACE(silent);
        store.setString("games.silent", silent);
        part->onLeaderBoard1();
        EXPECT_FALSE(part->scoreBtn1->interactable());
        frames(5);
        EXPECT_TRUE(part->scoreBtn1->interactable());
        EXPECT_EQ(store.getInt(score, 0), std::string(silent) == "ok" ? 31 : 0);
    }
}

TEST_F(PracticeMenus, LevelCellsShowTheirStarsAndColoursAndStartALevel) {
    // Levels 1 and 2 with three and one stars: level 3 is the current one.
    K4RTrainingManager::updateTraning(1, 3);
    K4RTrainingManager::updateTraning(2, 1);
    ASSERT_EQ(K4RTrainingManager::currentLevel(), 3);
    TrainingView::create();
    frames();
    runFor(0.05f);
    TrainingRender* done = levelCell(1);
    TrainingRender* one = levelCell(2);
    TrainingRender* later = levelCell(9);
    ASSERT_TRUE(done && one && later);
    EXPECT_EQ(done->getComponent<engine::Image>()->color, done->doneColor);
    EXPECT_EQ(one->getComponent<engine::Image>()->color, one->goodColor);
    EXPECT_EQ(later->getComponent<engine::Image>()->color, later->badColor);
    EXPECT_NE(one->stars[0]->color, one->stars[1]->color) << "one star earned";
    EXPECT_EQ(one->stars[1]->color, one->stars[2]->color);

    const int energy = career().energy;
    done->onClickRender();   // three stars: nothing
    later->onClickRender();  // not reached: nothing
    EXPECT_EQ(saved().energy, energy);
    // Level 2 lies before the current level but has fewer than three stars, so it may be played
    // again.
    one->onClickRender();
    EXPECT_TRUE(find("TrainingView/blockClick") != nullptr);
    // The start runs in two stages: by 0.9 seconds the loading screen is up with the energy
    // untouched, and by 1.4 the level has started and one energy is gone from the save.
    runFor(0.9f);
    EXPECT_NE(StageLoading::instance(), nullptr);
    EXPECT_EQ(career().energy, energy) << "nothing spent before the start is taken";
    runFor(0.5f);
    EXPECT_EQ(starts, std::vector<std::string>{"training 2"});
    EXPECT_EQ(saved().energy, energy - 1) << "one energy spent and saved as the level starts";
}

TEST_F(PracticeMenus, AStartThatIsRefusedSpendsNothingAndUnblocksTheList) {
    MatchStarts::training = nullptr;  // no way into a training kick
    TrainingView::create();
    frames();
    runFor(0.05f);
    const int energy = career().energy;
    levelCell(1)->onClickRender();
    EXPECT_TRUE(find("TrainingView/blockClick") != nullptr);
    // Both delays are waited out with a small margin, because the refusal comes only when the
    // start itself is tried, after the list was blocked and the loading screen raised.
    runFor(TrainingRender::START_DELAY + TrainingRender::LOAD_DELAY + 0.1f);
    EXPECT_TRUE(logged(errors_, "no way into a kick for training"));
    EXPECT_EQ(career().energy, energy);
    EXPECT_EQ(saved().energy, energy);
    EXPECT_EQ(find("TrainingView/blockClick"), nullptr) << "the list takes taps again";
    EXPECT_EQ(StageLoading::instance(), nullptr);
    EXPECT_EQ(levelCell(1)->getComponent<engine::Image>()->color, levelCell(1)->goodColor);
}

TEST_F(PracticeMenus, TheThirdRunAtOneLeagueMatchCountIsRefusedWithTheLimit) {
    career().trainNum = 2;
    // The two counts must match for the limit to apply; if they differed, trainNum would go back
    // to 0 and the tap would start the level.
    career().lastTrainRound = career().playedTotalLeagueMatchs;
    TrainingView::create();
    frames();
    runFor(0.05f);
    levelCell(1)->onClickRender();
    frames();
    EXPECT_EQ(alertText(), LM::getText("tooManyTrain", {2}));
    EXPECT_EQ(saved().energy, 4);
}

TEST_F(PracticeMenus, TheListClosesOnlyAfterItsFirstMomentAndResetsTheMode) {
    // Set to something other than LEAGUE first, so that the check at the end shows the close
    // changed it.
    KickSession::mode = KickGameMode::TRAINING;
    TrainingView* view = TrainingView::create();
    frames();
    // A close this soon after opening is ignored, so the tap that opened the list cannot also shut
    // it; the same call works after 0.7 seconds.
    view->close();
    frames();
    ASSERT_NE(find("TrainingView"), nullptr) << "the tap that opened it";
    runFor(0.7f);
    view->close();
    frames();
    EXPECT_EQ(find("TrainingView"), nullptr);
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
}

}  // namespace
