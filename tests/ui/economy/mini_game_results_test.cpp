// The coin-kick and dart-kick result screens over a run paid and saved at its end (ending the app on them
// loses nothing, a double tap pays nothing more), and the daily award countdown label.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/Cookie.h"
#include "career/GMTTimer.h"
#include "career/K4RSideModeRuns.h"
#include "career/TimeUtil.h"
#include "engine/ui/Button.h"
#include "meta/Achievements.h"
#include "platform/Clock.h"
#include "ui/economy/CDTicker.h"
#include "ui/match/MiniGameLayouts.h"
#include "ui/match/MiniGameResultView.h"

namespace {

// Plays the end of coin-kick and dart-kick runs: a run's points are paid into the career once, and
// the result screen then only shows what was paid. Setup saves a career with 12 league matches
// played and the last arcade run at match 7, so that a payment moving this marker to 12 can be
// seen in the save. The runs are removed before the base teardown. The countdown tests use a
// fixture of their own, checking the text rule directly and then through a live label.
class MiniGameResults : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        world.registerScene("LeagueScene", [](engine::World&) {});
        career().playedTotalLeagueMatchs = 12;
        career().lastDartKickRound = 7;
        K4RGlobalCookie::saveCurrentLeague();
    }
    void TearDown() override {
        K4RKickCoinMatch::remove();
        K4RKickDartMatch::remove();
        EconomyTest::TearDown();
    }
};

TEST_F(MiniGameResults, CoinsByTheRulesExamplesAndTheBestMarker) {
    struct Case {
        bool coinKick;
        int points, best, coins;
        bool newBest;
    };
    // Darts pay two coins a point: 49 gives 98 and 50 gives 100. Coin kick pays 80 for 20 points
    // but 100 for 30, so its rate is not flat. Equalling the old best, 20 against 20, is not a new
    // best.
    for (const Case& c : {Case{true, 30, 0, 100, true}, Case{true, 20, 20, 80, false},
                          Case{false, 49, 10, 98, true}, Case{false, 50, 60, 100, false}}) {
        SCOPED_TRACE(std::to_string(c.points) + (c.coinKick ? " coin kick" : " dart"));
        // Read before the payment, so that one baseline serves the checks after the run, on the
        // screen and after both close calls.
        const int coins = saved().coin;
        MiniGameResultView* view = nullptr;
        if (c.coinKick) {
            Cookie::setBestCoinKickPoints(c.best);
            K4RKickCoinMatch::create().points = c.points;
            EXPECT_TRUE(KickCoinResultView::payRun());
            EXPECT_FALSE(KickCoinResultView::payRun()) << "once a run";
        } else {
            Cookie::setBestDartPoints(c.best);
            K4RKickDartMatch::create().points = c.points;
            EXPECT_TRUE(KickDartResultView::payRun());
            EXPECT_FALSE(KickDartResultView::payRun()) << "once a run";
        }
        EXPECT_EQ(saved().coin, coins + c.coins) << "paid and saved at the run's end";
        EXPECT_EQ(saved().lastDartKickRound, 12) << "the arcade's wait starts again in the same save";
        if (c.coinKick)
            view = KickCoinResultView::create();
        else
            view = KickDartResultView::create();
        frames();
        EXPECT_EQ(view->coins(), c.coins);
        EXPECT_EQ(view->coinTxt->text(), std::to_string(c.coins));
        EXPECT_EQ(view->newObj->activeSelf(), c.newBest);
        EXPECT_EQ(c.coinKick ? Cookie::bestCoinKickPoints() : Cookie::bestDartPoints(),
                  std::max(c.points, c.best));
        EXPECT_EQ(saved().coin, coins + c.coins) << "the screen pays nothing";
        view->onClose();
        view->onClose();
        EXPECT_FALSE(view->closeBtn->interactable());
        runFor(1.05f);
        frames();
        EXPECT_EQ(world.activeScene(), "LeagueScene");
        EXPECT_EQ(saved().coin, coins + c.coins) << "closing pays nothing more";
        // Back to 7 and saved, or the next case would find 12 already there and prove nothing
        // about its own payment.
        career().lastDartKickRound = 7;
        K4RGlobalCookie::saveCurrentLeague();
    }
}

TEST_F(MiniGameResults, EndingTheAppOnTheScreenLosesNothingAndAScreenOverAnUnpaidRunPaysNothing) {
    K4RKickCoinMatch::create().points = 10;
    const int coins = saved().coin;
    KickCoinResultView::payRun();
    KickCoinResultView::create();
    frames();
    // The slot name is taken while the career is still loaded; it is the key for loading it back
    // after the reset.
    const std::string slot = K4RGlobalCookie::current_data_name();
    K4RGlobalCookie::reset();  // the process ends here
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(slot));
    EXPECT_EQ(career().coin, coins + 40);

    K4RKickDartMatch::create().points = 30;  // a run its end never paid
    MiniGameResultView* view = KickDartResultView::create();
    frames();
    EXPECT_EQ(view->coins(), 0);
    EXPECT_EQ(saved().coin, coins + 40);
    EXPECT_TRUE(logged(errors_, "not paid when it ended"));
}

// A score earns one achievement, the highest it reaches: 40 gives one, 39 and 25 the one below it,
// and 24 none.
TEST(DartAchievements, FortyReportsOnlyTheFirst) {
    EXPECT_STREQ(KickDartResultView::achievementFor(40), Achievements::ARCADE_40);
    EXPECT_STREQ(KickDartResultView::achievementFor(39), Achievements::ARCADE_25);
    EXPECT_STREQ(KickDartResultView::achievementFor(25), Achievements::ARCADE_25);
    EXPECT_EQ(KickDartResultView::achievementFor(24), nullptr);
}

TEST(CDTickerText, OneSecondLeftThenNothing) {
    // The first argument is the time now and the second the last award: a day of 86400 seconds
    // less 86399 leaves 1. A further 0.9 seconds still reads as 1, and from 86400 on the text is
    // empty.
    EXPECT_EQ(CDTicker::textFor(1000 + 86399, 1000), TimeUtil::GetTimeString(1));
    EXPECT_EQ(CDTicker::textFor(1000 + 86399.9, 1000), TimeUtil::GetTimeString(1));
    EXPECT_EQ(CDTicker::textFor(1000 + 86400, 1000), "");
    EXPECT_EQ(CDTicker::textFor(1000 + 90000, 1000), "");
}

class DailyCountdown : public EconomyTest {
protected:
    // The text starts as "x", so an empty label proves that the ticker wrote it.
    engine::Text* label() {
        engine::GameObject* o = EconomyLayouts::of(world).instantiateText(
            "<Object name=\"cd\"><Text text=\"x\"/><CDTicker/></Object>", "countdown");
        frames(2);
        return o->getComponent<engine::Text>();
    }
};

TEST_F(DailyCountdown, EmptyWithoutAServerClockOrACareerAndReadsTheCurrentRecordAtEachTick) {
    engine::Text* text = label();
    EXPECT_EQ(text->text(), "") << "no server clock";

    platform::SettingsStore& store = platform::SettingsStore::shared();
    for (const char* key : GMTTimer::URL_SETTINGS)
        store.setString(key, "http://127.0.0.1:9/");
    auto* clock = world.createObject("GMTTimer")->addComponent<GMTTimer>();
    frames();
    clock->startServerTime = 5'000'000;
    clock->startClientTime = platform::Clock::monotonicSeconds();
    // 86400 - 86399 leaves one second. The wait below is just over a second so that a tick falls
    // inside it.
    career().dailyAwardTime = 5'000'000 - 86399;
    runFor(1.05f);
    EXPECT_EQ(text->text(), TimeUtil::GetTimeString(1));

    K4RGlobalStatusVO other = career();  // a load replaces the record
    // A hundred seconds since the award leaves 86400 - 100 = 86300. A ticker holding on to the old
    // record would still count from that one's time.
    other.dailyAwardTime = 5'000'000 - 100;
    K4RGlobalCookie::setCurrentLeagueData(other);
    runFor(1.05f);
    EXPECT_EQ(text->text(), TimeUtil::GetTimeString(86300));

    K4RGlobalCookie::clearCurrentLeagueData();
    runFor(1.05f);
    EXPECT_EQ(text->text(), "") << "no career";
}

}  // namespace
