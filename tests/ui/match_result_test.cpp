/*
 * Follows the road from an ended match to the hub: payment, result screen, league table and player
 * level screen. Money and star points are paid once by payMatch and recorded on the match, and the
 * screens read that record. The bonus ad is the exception, as its reward is paid from the result
 * screen. A match has to be ended, paid and saved before the result screen opens, or the screen
 * has nothing to show. Checks therefore compare both the live values and the saved ones.
 */
#include <gtest/gtest.h>

#include "MatchRoadTest.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RStarPointsUtil.h"
#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/GPlay.h"
#include "support/AssetsWithout.h"
#include "support/LayoutBinding.h"
#include "ui/career/TableView.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/match/MatchResultView.h"
#include "ui/match/PlayerLevelView.h"

namespace {

class MatchResult : public MatchRoadTest {
protected:
    // The match ended as its end does it: paid, then booked and saved.
    K4RLeagueMatch& paidMatch(int result, int goals, int assist) {
        K4RLeagueMatch& match = endedMatch(result, goals, assist);
        // Uses EXPECT and not ASSERT because a function that returns a value cannot contain a
        // fatal assertion.
        EXPECT_TRUE(MatchResultView::payMatch());
        EXPECT_TRUE(K4RGlobalCookie::saveCurrentLeague());
        return match;
    }
    MatchResultView* openResult() {
        MatchResultView* view = MatchResultView::create();
        EXPECT_NE(view, nullptr);
        // One step lets the new screen fill itself in before a test reads its texts.
        world->step();
        return view;
    }
    // From continue through the league table to the player level screen (or the hub).
    void runToEnd() {
        // The table opens NEXT_DELAY after continue, so onContinie must have been called before
        // this helper.
        seconds(MatchResultView::NEXT_DELAY + 0.1f);
        TableView* table = find<TableView>();
        // A fatal failure here leaves only this helper, not the calling test, so callers check the
        // next screen themselves.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(find<PlayerLevelView>(), nullptr);
        // Closing the table is what moves the road on; until then no player level screen may
        // exist.
        table->onClose();
        world->runFrames(2);
    }
};

}  // namespace

TEST_F(MatchResult, TheLayoutsHoldWhatTheScreensFind) {
    using ui_test::bind;
    UiLayouts::of(*world);
    ui_test::expectLayoutBinds(
        *world, MatchResultView::LAYOUT,
        {bind<engine::Text>("Panel/resultTxt"), bind<engine::Text>("Panel/salaryTxt"),
         bind<engine::Text>("Panel/goalAwardTxt"), bind<engine::Text>("Panel/assistAwardTxt"),
         bind<engine::Text>("Panel/winAwardTxt"), bind<engine::Button>("Panel/continueBtn"),
         bind<engine::Button>("Panel/adsPart/adsBtn"),
         bind<engine::Text>("Panel/coinKickPart/coinKickAwardTxt"),
         bind<engine::Text>("Panel/extraStartPointPart/Text")});
    ui_test::expectLayoutBinds(
        *world, PlayerLevelView::LAYOUT,
        {bind<engine::Button>("Panel/btnPart/btn"), bind<engine::Button>("Panel/closeBtn"),
         bind<engine::Button>("bg"), bind<engine::RectTransform>("Panel/barSlot"),
         bind<engine::Image>("Panel/stars/star3/img")});
}

TEST_F(MatchResult, TheMatchIsPaidOnceAtItsEndAndTheScreensOnTheWayShowItAndPayNothing) {
    career().starPoints = 395;  // the win lifts him a star level: the rules shown are the ones paid
    const int coins = K4RCoinUtil::coin();
    K4RLeagueMatch& match = endedMatch(K4RMatchResult::WIN, 2, 1);
    const int money = 100 + 30 + 10;  // salary, his goal, his assist
    // Taken before payMatch, since paying moves the star points from 395 to 405 and the facts
    // would then describe the level after the win.
    const MatchPayFacts facts = MatchResultView::currentFacts();
    const int points = matchStarPoints(facts);
    ASSERT_EQ(points, 10);
    ASSERT_TRUE(MatchResultView::payMatch());
    EXPECT_FALSE(MatchResultView::payMatch()) << "once";
    ASSERT_TRUE(match.paid.has_value());
    EXPECT_EQ(match.paid->money, money);
    EXPECT_EQ(match.paid->movedStarPoints, points);
    EXPECT_EQ(K4RCoinUtil::coin(), coins + money);
    // payMatch changes the live career; this save is what lets the saved() checks below see the
    // new coins and points.
    K4RGlobalCookie::saveCurrentLeague();  // the booking's save
    MatchResultView* view = openResult();
    EXPECT_EQ(view->paidMoney, money);
    EXPECT_EQ(view->starPoints, points);
    EXPECT_EQ(view->textOf("Panel/goalAwardTxt"), "30");
    EXPECT_EQ(view->textOf("Panel/assistAwardTxt"), "10");
    EXPECT_EQ(view->textOf("Panel/winAwardTxt"), "10");
    EXPECT_EQ(K4RCoinUtil::coin(), coins + money) << "the screen pays nothing";
    EXPECT_EQ(saved().coin, coins + money);
    EXPECT_EQ(saved().starPoints, 395 + points);
    view->onContinie();
    view->onContinie();  // a second tap does nothing
    // Two taps on continue still book a single round.
    EXPECT_EQ(K4RGlobalSession::instance()->playedRounds, 1);
    runToEnd();
    PlayerLevelView* level = find<PlayerLevelView>();
    ASSERT_NE(level, nullptr);
    // The bar runs over what was paid, 395 to 405, although the career has stood at 405 since the
    // payment.
    EXPECT_EQ(level->barFrom(), 395);
    EXPECT_EQ(level->barTo(), 395 + points);
    seconds(PlayerLevelView::BAR_DELAY + PlayerLevelView::BAR_TIME + 0.1f);
    EXPECT_TRUE(level->barDone());
    EXPECT_TRUE(level->click("Panel/btnPart/btn"));
    world->runFrames(3);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    EXPECT_EQ(K4RCoinUtil::coin(), coins + money);
    EXPECT_EQ(saved().coin, coins + money);
    EXPECT_EQ(saved().starPoints, 395 + points);
}

TEST_F(MatchResult, TheScreenPaysNothingItselfWithOrWithoutAMatch) {
    const int coins = saved().coin;
    EXPECT_FALSE(MatchResultView::payMatch());
    EXPECT_TRUE(logged(errors_, "no match to pay"));
    // Covers both ways to arrive unpaid: no match at all, and a match that ended without payMatch.
    // In both the screen opens, shows 0 and leaves the coins alone.
    for (bool withMatch : {false, true}) {
        SCOPED_TRACE(withMatch ? "a match its end did not pay" : "no match");
        if (withMatch) endedMatch(K4RMatchResult::WIN, 2, 1);
        MatchResultView* view = openResult();
        EXPECT_EQ(view->paidMoney, 0);
        EXPECT_EQ(K4RCoinUtil::coin(), coins);
        EXPECT_EQ(saved().coin, coins);
    }
    EXPECT_TRUE(logged(errors_, "not paid when it ended"));
}

TEST_F(MatchResult, ATableOrNewsScreenThatCannotOpenLeavesTheRoadGoingOn) {
    // A named local, so that the two layouts stay missing until the test ends; a temporary would
    // be gone after this statement.
    const AssetsWithout assets({"ui/league/TableView.xml", "ui/league/NewsView.xml"});
    career().starPoints = 100;
    paidMatch(K4RMatchResult::WIN, 1, 0);
    MatchResultView* view = openResult();
    view->onContinie();
    seconds(MatchResultView::NEXT_DELAY + 0.1f);
    EXPECT_EQ(find<TableView>(), nullptr);
    EXPECT_TRUE(logged(errors_, "table screen could not open"));
    world->runFrames(2);
    EXPECT_NE(find<PlayerLevelView>(), nullptr) << "on to the player level screen, not stuck behind nothing";
}

TEST_F(MatchResult, ADrawShowsTheDrawPointsAndGoesStraightToTheHub) {
    career().starPoints = 700;
    paidMatch(K4RMatchResult::DRAW, 1, 0);
    MatchResultView* view = openResult();
    // The screen shows the 4 points a draw is worth, but at 700 star points none are moved, so
    // view->starPoints is 0 and the saved total stays 700. With no points to show, the player
    // level screen is left out after the table.
    EXPECT_EQ(view->textOf("Panel/winAwardTxt"), "4");
    EXPECT_EQ(view->starPoints, 0);
    EXPECT_FALSE(view->shown("Panel/winPart"));
    EXPECT_EQ(saved().starPoints, 700);
    view->onContinie();
    runToEnd();
    world->runFrames(2);
    EXPECT_EQ(find<PlayerLevelView>(), nullptr);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
}

TEST_F(MatchResult, TheBonusAdPaysWhenItsRewardArrivesEvenAfterContinue) {
    startAds();
    rewardedAds("reward");
    career().starPoints = 100;
    // Round 6 is a multiple of three, so the ads part is offered; without it onAds would have
    // nothing to stand on.
    career().round = 6;  // the bonus is offered every third round
    paidMatch(K4RMatchResult::WIN, 1, 0);
    MatchResultView* view = openResult();
    ASSERT_TRUE(view->shown("Panel/adsPart"));
    // Read after the match was paid and saved, so the differences below are the bonus alone.
    const int coins = saved().coin;
    const int points = saved().starPoints;
    view->onAds();
    // Continue comes before any frame has run, so the reward arrives while the screen is already
    // on its way out and must still be paid and saved.
    view->onContinie();  // the reward is still on its way
    world->runFrames(3);
    EXPECT_EQ(saved().coin, coins + MatchAwards::BONUS_COINS);
    EXPECT_EQ(saved().starPoints, points + MatchAwards::BONUS_STAR_POINTS);
    EXPECT_TRUE(view->playedRewardAds);
    // A second request after the reward must not pay again.
    view->onAds();
    world->runFrames(3);
    EXPECT_EQ(saved().coin, coins + MatchAwards::BONUS_COINS);  // once
    runToEnd();
    PlayerLevelView* level = find<PlayerLevelView>();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->canPlayAds);  // a watched bonus spares the interstitial
    // The bar ends at the total with the bonus included, not at what the match alone had paid.
    EXPECT_EQ(level->barTo(), points + MatchAwards::BONUS_STAR_POINTS);
}

TEST_F(MatchResult, ABonusAdThatIsSkippedPaysNothing) {
    startAds();
    rewardedAds("skip");
    // The bonus is on offer here as well, so the unchanged coins come from the skipped ad and not
    // from a missing offer.
    career().round = 3;
    paidMatch(K4RMatchResult::WIN, 1, 0);
    MatchResultView* view = openResult();
    const int coins = saved().coin;
    view->onAds();
    world->runFrames(5);
    EXPECT_EQ(saved().coin, coins);
    EXPECT_FALSE(view->playedRewardAds);
}

TEST_F(MatchResult, ThePlayerLevelScreenShowsPaidPointsAndLightsANewStar) {
    career().starPoints = 400;  // paid already: 390 + 10
    // The 10 points are already in the career's 400, so the bar starts at 400 - 10 and reaching
    // 400 lights the first star. The button stays locked until the bar is done.
    PlayerLevelView* level = PlayerLevelView::create(10, false, nullptr);
    world->step();
    EXPECT_EQ(level->barFrom(), 400 - 10);
    EXPECT_FALSE(level->interactable("Panel/btnPart/btn"));
    seconds(PlayerLevelView::BAR_DELAY + PlayerLevelView::BAR_TIME + 0.1f);
    EXPECT_EQ(level->upgradedStar(), 1);
    EXPECT_TRUE(level->interactable("Panel/btnPart/btn"));
    level->close();
    // Showing and closing the screen adds nothing: a total of 410 would mean the points were paid
    // twice.
    EXPECT_EQ(K4RStarPointsUtil::starPoints(), 400);
}

TEST_F(MatchResult, ThePlayerLevelScreenInViewingModeOnlyShows) {
    career().starPoints = 2600;
    // Without arguments the screen opens for viewing: the close button replaces the continue part,
    // the background can be tapped, and the bar starts from 0.
    PlayerLevelView* level = PlayerLevelView::create();
    world->step();
    EXPECT_TRUE(level->shown("Panel/closeBtn"));
    EXPECT_FALSE(level->shown("Panel/btnPart"));
    EXPECT_TRUE(level->interactable("bg"));
    EXPECT_EQ(level->barFrom(), 0);
    ASSERT_NE(level->gameObject()->getComponentInChildren<StarPointsBar>(), nullptr);
    EXPECT_TRUE(level->click("Panel/closeBtn"));
    world->step();
    EXPECT_EQ(find<PlayerLevelView>(), nullptr);
    EXPECT_EQ(K4RStarPointsUtil::starPoints(), 2600);
}

TEST_F(MatchResult, TheLeaderboardButtonSignsInSilentlyAndSubmitsTheStarPoints) {
    startAds();  // the phone's services, the games service among them
    career().starPoints = 2600;
    PlayerLevelView* level = PlayerLevelView::create();
    world->step();
    const std::string button = "Panel/leaderboardPart/leaderBoardBtn";
    EXPECT_TRUE(level->click(button));
    // The button is locked while the sign-in and the submission run and is freed once they finish,
    // so a second tap cannot start another.
    EXPECT_FALSE(level->interactable(button));
    world->runFrames(10);
    // The submitted score is read back from the settings store, under a key made from the
    // leaderboard's identifier.
    const std::string key = "games.score." + GPlay::identifier(GPlay::LEADER_BOARD_ID_FOR_POPULATIRY);
    EXPECT_EQ(platform::SettingsStore::shared().getInt(key, 0), 2600);
    EXPECT_TRUE(level->interactable(button));
}
