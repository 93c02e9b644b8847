/*
 * Checks the rule functions behind the match screens by handing them plain fact structs and
 * comparing the price, gate, marker list, bar plan or delay they return; no world, saved career or
 * screen is set up. Most tests walk a local table whose first field names the case, so a failing
 * row prints that name. The small builders fill a baseline of facts, which lets a row state only
 * what it varies. No test leaves state for another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/match/ExpBarPlan.h"
#include "ui/match/MatchMoney.h"
#include "ui/match/PlayerLevelRules.h"
#include "ui/match/PrepareRules.h"
#include "ui/match/ReviveRules.h"
#include "ui/match/StatusBarRules.h"

namespace {

// Sets nothing but the id, so each test switches on just the one flag it is about and the other
// fields keep their defaults.
ItemVO item(int id) {
    ItemVO i;
    i.id = id;
    return i;
}

}  // namespace

// Facts are written season first, then round, with season 0 as the first one. With showRound 3,
// {0, 2} is refused and {0, 3} offered; owning one item, or being in a later season, lifts that
// wait.
TEST(PrepareRules, EachMatchKindOffersItsItems) {
    ItemVO chance = item(1);
    chance.addChance = true;
    chance.showRound = 3;
    ItemVO coinKick = item(2);
    coinKick.coinKick = true;
    ItemVO starPoints = item(3);
    starPoints.addTransPoint = true;
    ItemVO teammate = item(4);
    teammate.addTeammate = true;
    ItemVO penalty = item(5);
    penalty.penalty = true;
    struct Case {
        const char* what;
        // A reference, not a copy: the items above must stay alive for as long as the table is
        // used.
        const ItemVO& item;
        PrepareMatchKind kind;
        PrepareItemFacts facts;
        int owned;
        bool offered;
    };
    // The refusing event and free-kick rows have a later season, round 50 and three items owned,
    // so only the match kind can be the reason. The allowing rows use season 0, round 0 and none
    // owned, the facts that would hold the item back in the league.
    const Case cases[] = {
        {"league, first season, before its round", chance, PrepareMatchKind::LEAGUE, {0, 2}, 0, false},
        {"league, first season, at its round", chance, PrepareMatchKind::LEAGUE, {0, 3}, 0, true},
        {"league, first season, owned", chance, PrepareMatchKind::LEAGUE, {0, 0}, 1, true},
        {"league, later season", chance, PrepareMatchKind::LEAGUE, {1, 0}, 0, true},
        {"event: no coin kick", coinKick, PrepareMatchKind::EVENT, {1, 50}, 3, false},
        {"event: no star points", starPoints, PrepareMatchKind::EVENT, {1, 50}, 3, false},
        {"event: team-mate allowed", teammate, PrepareMatchKind::EVENT, {0, 0}, 0, true},
        {"event: ignores the round", chance, PrepareMatchKind::EVENT, {0, 0}, 0, true},
        {"free kick: no team-mate", teammate, PrepareMatchKind::FREE_KICK, {1, 50}, 3, false},
        {"free kick: no penalty", penalty, PrepareMatchKind::FREE_KICK, {1, 50}, 3, false},
        {"free kick: no coin kick", coinKick, PrepareMatchKind::FREE_KICK, {1, 50}, 3, false},
        {"free kick: extra chance allowed", chance, PrepareMatchKind::FREE_KICK, {0, 0}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prepareOffersItem(c.item, c.kind, c.facts, c.owned), c.offered) << c.what;
}

// Arguments are energy, coins and fee. The gate names the first thing that is short, so a player
// who lacks both is sent to the energy shop.
TEST(PrepareRules, KickOffNeedsEnergyFirstThenTheFee) {
    EXPECT_EQ(kickOffGate(0, 1000, 0), KickOffGate::ENERGY_SHOP);
    EXPECT_EQ(kickOffGate(-1, 0, 50), KickOffGate::ENERGY_SHOP);  // energy is asked for before coins
    // One coin short stops the kick-off, while the next line shows that holding exactly the fee is
    // enough.
    EXPECT_EQ(kickOffGate(1, 49, 50), KickOffGate::COIN_SHOP);
    EXPECT_EQ(kickOffGate(1, 50, 50), KickOffGate::GO);
    // A fee of 0 is met by 0 coins; an empty purse alone does not open the shop.
    EXPECT_EQ(kickOffGate(1, 0, 0), KickOffGate::GO);
}

TEST(StatusBarRules, ChanceMarkersGreyTheUsedAndFlashTheNewlyUsed) {
    // Seven markers, five shown, two used before and three used now. Markers 0 to 2 are grey, only
    // marker 2 flashes since it lies between the old and the new count, 3 and 4 are still open,
    // and 5 and 6 are hidden.
    const std::vector<ChanceMarker> five = chanceMarkers(7, 5, 2, 3);
    const std::vector<ChanceMarker> expected = {
        {true, true, false},  {true, true, false},   {true, true, true},    {true, false, false},
        {true, false, false}, {false, false, false}, {false, false, false},
    };
    EXPECT_EQ(five, expected);
    // The used count stays at 1, so there is no newly used chance to flash.
    for (const ChanceMarker& m : chanceMarkers(6, 4, 1, 1))
        EXPECT_FALSE(m.flash);
    EXPECT_EQ(chanceMarkers(6, 4, 1, 1)[0], (ChanceMarker{true, true, false}));
    // More used than markers shown: the hidden ones never flash.
    EXPECT_EQ(chanceMarkers(3, 2, 1, 3)[2], ChanceMarker{});
}

TEST(StatusBarRules, SegmentsFollowTheWinCondition) {
    struct Case {
        const char* what;
        WinConData data;
        StatusSegments segments;
    };
    // WinConData reads chances, goals to win, goals to draw. For {5, 3, 2} one goal still loses, 2
    // draws and 3 to 5 win, which gives segments of 1, 1 and 3; zero goals gets no marker. In the
    // last row the draw would span goals 1 to 7 but is cut to 5.
    const Case cases[] = {
        {"5 chances, draw 2, win 3", {5, 3, 2}, {1, 1, 3, true, true, true}},
        {"draw equals win: no draw segment", {5, 2, 2}, {1, 0, 4, true, false, true}},
        {"draw on 1 goal: no lose segment", {4, 2, 1}, {0, 1, 3, false, true, true}},
        {"win above the chances: no win segment", {3, 4, 2}, {1, 2, 0, true, true, false}},
        {"segments hold five at most", {9, 8, 1}, {0, 5, 2, false, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statusSegments(c.data), c.segments) << c.what;
}

// The pointer counts shown markers from the left and skips hidden ones, so its result is an index
// into all 15 and not the number of goals. With 0, 5, 10, 11 and 12 shown, two goals land on 5 and
// five goals on 12.
TEST(StatusBarRules, ThePointerStandsOnTheMarkerOfTheGoals) {
    // Lose markers 0..4, draw 5..9, win 10..14; draw 2, win 3 of 5: lose 0, draw 5, win 10..12 shown.
    std::vector<bool> shown(15, false);
    for (int i : {0, 5, 10, 11, 12})
        shown[static_cast<std::size_t>(i)] = true;
    // No goals puts the pointer one place before the first marker. That needs at least one marker
    // shown: with all hidden, the last check expects NO_TARGET for the same zero goals.
    EXPECT_EQ(statusPointerTarget(shown, 0), -1);
    EXPECT_EQ(statusPointerTarget(shown, 1), 0);
    EXPECT_EQ(statusPointerTarget(shown, 2), 5);
    EXPECT_EQ(statusPointerTarget(shown, 5), 12);
    // A sixth goal has no sixth shown marker, and the pointer is not held on the last one.
    EXPECT_EQ(statusPointerTarget(shown, 6), NO_TARGET);
    EXPECT_EQ(statusPointerTarget(std::vector<bool>(15, false), 0), NO_TARGET);
}

namespace {

// One set of facts with the three answers expected from it. The ad offer is kept apart because it
// goes only to the countdown and never to the price.
struct ReviveCase {
    const char* what;
    ReviveFacts facts;
    bool adOffered;
    int gem, coins;
    float cd;
};

// Season 0 is the first season, and reviveTime counts the revives already made, so 0 asks about
// the first one. Five gems by default mean that a shortage has to be asked for by the row.
ReviveFacts league(int season, int round, int reviveTime, int gems = 5) {
    ReviveFacts f;
    f.season = season;
    f.round = round;
    f.reviveTime = reviveTime;
    f.gems = gems;
    return f;
}

// Starts from a later-season league case, so the free revives of the first season cannot hide the
// event's coin price, then switches both mode flags together.
ReviveFacts challenge(int reviveTime, int coins = 100) {
    ReviveFacts f = league(2, 3, reviveTime);
    f.challenge = true;
    f.leagueMode = false;
    f.coins = coins;
    return f;
}

// Takes the facts by value and lets the callback change that copy, so a one-off variation fits
// inside a table row without touching any other row.
template <class F>
ReviveFacts with(ReviveFacts f, F change) {
    change(f);
    return f;
}

}  // namespace

TEST(ReviveRules, PricesAndCountdownLengths) {
    // An event revive costs 20 coins plus 10 for each one already made: 20, 30, 40. A free revive,
    // by season, item or talent, runs 2 s and a paid one 1.8 s, cut to 1.45 s for a league player
    // without gems. An ad offer brings that back to 2 s but leaves the price at 1 gem. The
    // free-revive item covers the first revive only.
    const ReviveCase cases[] = {
        {"first season, round 3: free", league(0, 3, 0), false, 0, 0, 2.0f},
        {"first season, round 3, third revive: free", league(0, 3, 2), false, 0, 0, 2.0f},
        {"first season, round 7, first revive: free", league(0, 7, 0), false, 0, 0, 2.0f},
        {"first season, round 7, second revive: 1 gem", league(0, 7, 1), false, 1, 0, 1.8f},
        {"first season, round 7, third revive: free", league(0, 7, 2), false, 0, 0, 2.0f},
        {"first season, round 11: 1 gem", league(0, 11, 0), false, 1, 0, 1.8f},
        {"later season with gems", league(1, 3, 0), false, 1, 0, 1.8f},
        {"later season without gems", league(1, 3, 0, 0), false, 1, 0, 1.45f},
        {"the ad offer: 2 s", league(1, 3, 0, 0), true, 1, 0, 2.0f},
        {"free-revive item, first revive", with(league(1, 3, 0), [](auto& f) { f.freeReviveItem = true; }),
         false, 0, 0, 2.0f},
        {"free-revive item, second revive", with(league(1, 3, 1), [](auto& f) { f.freeReviveItem = true; }),
         false, 1, 0, 1.8f},
        {"talent", with(league(1, 3, 3), [](auto& f) { f.freeByTalent = true; }), false, 0, 0, 2.0f},
        {"event, first revive", challenge(0), false, 0, 20, 1.8f},
        {"event, second revive", challenge(1), false, 0, 30, 1.8f},
        {"event, third revive", challenge(2), false, 0, 40, 1.8f},
        {"event without gems is not a league countdown", with(challenge(0), [](auto& f) { f.gems = 0; }),
         false, 0, 20, 1.8f},
        {"event by talent", with(challenge(2), [](auto& f) { f.freeByTalent = true; }), false, 0, 0, 2.0f},
    };
    // The same facts go through price and countdown, so a change to when a revive is free has to
    // reach both or a row fails.
    for (const ReviveCase& c : cases) {
        EXPECT_EQ(reviveCostGem(c.facts), c.gem) << c.what;
        EXPECT_EQ(reviveCostCoins(c.facts), c.coins) << c.what;
        EXPECT_FLOAT_EQ(reviveCountdown(c.facts, c.adOffered), c.cd) << c.what;
    }
}

// Affordability compares the purse with the price for the same facts, so a free revive is
// affordable with 0 gems, and holding exactly the price is enough.
TEST(ReviveRules, AffordabilityAndAnalytics) {
    EXPECT_TRUE(reviveUnaffordable(league(1, 3, 0, 0)));
    EXPECT_FALSE(reviveUnaffordable(league(1, 3, 0, 1)));
    EXPECT_FALSE(reviveUnaffordable(league(0, 3, 0, 0)));  // free
    // The second event revive costs 30 coins; the five gems this case also holds do not help with
    // 29.
    EXPECT_TRUE(reviveUnaffordable(challenge(1, 29)));
    EXPECT_FALSE(reviveUnaffordable(challenge(1, 30)));
    // The event name ends in the price: 1 gem gives no_revive1, while an event's third revive puts
    // 40 coins after no_revive2. A free revive gives an empty name, both when missed and when
    // taken.
    EXPECT_EQ(reviveMissedEvent(league(1, 3, 0)), "no_revive1");
    EXPECT_EQ(reviveMissedEvent(challenge(2)), "no_revive240");
    EXPECT_EQ(reviveMissedEvent(league(0, 3, 0)), "");
    EXPECT_EQ(revivePaidEvent(league(1, 3, 0)), "revive_1");
    EXPECT_EQ(revivePaidEvent(challenge(1)), "revive2_30");
    EXPECT_EQ(revivePaidEvent(league(0, 3, 0)), "");
}

// The second to fourth facts are the threshold, the current match count and the count when the
// first network was last used. That network returns once the gap reaches the threshold: 5 - 2 = 3
// is under 4, 6 - 2 = 4 is not. A starting value of -10 gives a gap of 10, so it is open from the
// first match.
TEST(ReviveRules, AdTypeAllowsOneAdRevivePerMatchAndSpacesTheFirstNetwork) {
    struct Case {
        const char* what;
        ReviveAdFacts facts;
        AD_SHOW_ENUM type;
    };
    const Case cases[] = {
        {"first network, never used this run", {false, 4, 0, -10, true, true}, AD_SHOW_ENUM::ADMOB_ONLY},
        {"first network used 3 matches ago: video",
         {false, 4, 5, 2, true, true},
         AD_SHOW_ENUM::KOVAX_CB_ONLY},
        {"first network used 4 matches ago", {false, 4, 6, 2, true, false}, AD_SHOW_ENUM::ADMOB_ONLY},
        {"remote threshold 1", {false, 1, 3, 2, true, false}, AD_SHOW_ENUM::ADMOB_ONLY},
        {"nothing ready", {false, 4, 0, -10, false, false}, AD_SHOW_ENUM::NONE},
        {"an ad revive already this match", {true, 4, 0, -10, true, true}, AD_SHOW_ENUM::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reviveAdType(c.facts), c.type) << c.what;
}

// Arguments after the condition are the goals scored and the chances used before the missed one.
// With 5 chances and 3 used, two are left and a draw needs both, so missing one loses. With 1 goal
// and 1 used, four are left for two more goals, so nothing is decided yet.
TEST(ReviveRules, HintMarksTheDecidingChances) {
    const WinConData win{5, 3, 2};
    EXPECT_EQ(reviveHint(win, 0, 2), ReviveHint::DRAW);  // 3 left with the missed one: a win needs all
    EXPECT_EQ(reviveHint(win, 0, 3), ReviveHint::LOSE);
    EXPECT_EQ(reviveHint(win, 1, 1), ReviveHint::NONE);
    const WinConData noDraw{5, 2, 2};
    EXPECT_EQ(reviveHint(noDraw, 0, 3), ReviveHint::LOSE);  // no draw: missing it loses
    // A first argument of up to and including 0.2 grants the free revive. Otherwise a second
    // argument of 5 or 10 does so whatever the first one is, while 0 is not taken as a multiple of
    // five.
    EXPECT_TRUE(freeReviveByTalent(0.2f, 1));
    EXPECT_FALSE(freeReviveByTalent(0.21f, 4));
    EXPECT_TRUE(freeReviveByTalent(0.9f, 5));
    EXPECT_TRUE(freeReviveByTalent(0.9f, 10));
    EXPECT_FALSE(freeReviveByTalent(0.9f, 0));
}

namespace {

// One goal and one assist at three different rates, so a sum that mixes up two of them comes out
// wrong. The item flags keep their defaults, and the test that needs one sets it.
MatchPayFacts pay(int result, int starPoints, int difficulty, int floor = 0) {
    MatchPayFacts f;
    f.salary = 100;
    f.goalAward = 30;
    f.assistAward = 10;
    f.myPlayerGoals = 1;
    f.assist = 1;
    f.result = result;
    f.starPoints = starPoints;
    f.leagueDifficulty = difficulty;
    f.leagueFloor = floor;
    return f;
}

}  // namespace

// The steps build on the same facts: the total goes from 140 to 160 when the assist is paid at the
// goal rate, and each later step keeps the flags set before it.
TEST(MatchMoney, SalaryGoalsAssistsAndCoinKicks) {
    MatchPayFacts f = pay(K4RMatchResult::WIN, 100, 1);
    EXPECT_EQ(matchMoney(f), 100 + 30 + 10);  // salary, a goal, an assist
    f.assistAsGoal = true;
    EXPECT_EQ(matchMoney(f), 100 + 30 + 30);
    f.coinKickNum = 3;
    EXPECT_EQ(matchMoney(f), 100 + 30 + 30);  // coin kicks pay only with the item
    f.coinKickItem = true;
    // Takes the coin-kick rate from the constant, so retuning that reward does not break the test.
    EXPECT_EQ(matchMoney(f), 100 + 30 + 30 + 3 * MatchAwards::COIN_KICK_COINS);
}

TEST(MatchMoney, StarPointsByLevelDifficultyAndFloor) {
    struct Case {
        const char* what;
        MatchPayFacts facts;
        int points;
    };
    // The item flag is not a parameter of pay, so these two cases are built ahead of the table.
    MatchPayFacts boosted = pay(K4RMatchResult::WIN, 100, 1);
    boosted.starPointsItem = true;
    MatchPayFacts boostedLoss = pay(K4RMatchResult::LOSE, 100, 1);
    boostedLoss.starPointsItem = true;
    // A win pays 10 while the player's level is below the difficulty and 2 once it has caught up.
    // A loss takes 3, 7 or 50 for difficulty 1, 2 or 3, but nothing from a player already at the
    // floor, as the rows with 0 and 2500 points show.
    const Case cases[] = {
        {"level 0, difficulty 1: win", pay(K4RMatchResult::WIN, 100, 1), 10},
        {"level 0, difficulty 1: loss", pay(K4RMatchResult::LOSE, 100, 1), -3},
        {"no points: a loss costs nothing", pay(K4RMatchResult::LOSE, 0, 1), 0},
        {"level 2, difficulty 2: win", pay(K4RMatchResult::WIN, 3000, 2), 2},
        {"level 2, difficulty 2: loss", pay(K4RMatchResult::LOSE, 3000, 2, 400), -7},
        {"level 1, difficulty 2: win", pay(K4RMatchResult::WIN, 1000, 2, 400), 10},
        {"level 1, difficulty 1: win", pay(K4RMatchResult::WIN, 1000, 1), 2},
        {"difficulty 3 at its floor: loss", pay(K4RMatchResult::LOSE, 2500, 3, 2500), 0},
        {"difficulty 3 at its floor: win", pay(K4RMatchResult::WIN, 2500, 3, 2500), 10},
        {"level 3, difficulty 3: loss", pay(K4RMatchResult::LOSE, 5600, 3, 2500), -50},
        {"draw", pay(K4RMatchResult::DRAW, 100, 1), 0},
        {"star-points item doubles a win", boosted, 20},
        {"and leaves a loss", boostedLoss, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchStarPoints(c.facts), c.points) << c.what;
}

// Round numbers start at 0, and round 0 is itself due. The refusals below use round 3, which a win
// would pass, so only the result can be what blocks them.
TEST(MatchMoney, TheBonusAdFollowsAWinInEveryThirdRound) {
    std::vector<int> due;
    for (int round = 0; round < 8; ++round)
        if (bonusAdDue(K4RMatchResult::WIN, round)) due.push_back(round);
    EXPECT_EQ(due, (std::vector<int>{0, 3, 6}));
    EXPECT_FALSE(bonusAdDue(K4RMatchResult::DRAW, 3));
    EXPECT_FALSE(bonusAdDue(K4RMatchResult::LOSE, 3));
}

// The played count excludes the match just finished, so 2, 5 and 8 stand for the third, sixth and
// ninth. The last argument has its own minimum: 3 blocks an otherwise due match and 4 lets it
// through.
TEST(MatchMoney, TheInterstitialComesEveryThirdMatchOnceFourAreBehind) {
    std::vector<int> due;
    for (int played = 0; played < 9; ++played)
        if (interstitialDue(false, played, 3, 10)) due.push_back(played);
    EXPECT_EQ(due, (std::vector<int>{2, 5, 8}));  // played rounds counting the match just finished
    EXPECT_FALSE(interstitialDue(false, 2, 3, 3));
    EXPECT_FALSE(interstitialDue(true, 2, 3, 10));
    EXPECT_TRUE(interstitialDue(false, 0, 0, 4));  // a remote 0 counts as 1
}

// A level holds 30 points. Going from 25 with 40 to add, 5 fill level 0, 30 fill level 1 and the
// last 5 start level 2. Each step carries level, start, end, whether the level was filled, and its
// duration.
TEST(ExpBarPlan, FillsLevelByLevel) {
    const std::vector<ExpBarStep> twoStars = expBarPlan(25, 40);
    const std::vector<ExpBarStep> expected = {
        {0, 25, 30, true, 0.5f},
        {1, 0, 30, true, 0.75f},
        {2, 0, 5, false, 0.5f},
    };
    EXPECT_EQ(twoStars, expected);
    // 65 is two full levels and 5 points, the very place where the plan above ends.
    EXPECT_EQ(expBarFace(65), (ExpBarFace{2, 5, 30}));
    // The last level stops the filling; the rest is dropped.
    const std::vector<ExpBarStep> top = expBarPlan(2990, 40);
    // 2990 is level 99 with 20 points, so only 10 of the 40 fit.
    EXPECT_EQ(top, (std::vector<ExpBarStep>{{99, 20, 30, true, 0.5f}}));
    // At the top the bar reads 30 of 30 and not 0 of 30, and there is nothing left to plan.
    EXPECT_EQ(expBarFace(3000), (ExpBarFace{100, 30, 30}));
    EXPECT_TRUE(expBarPlan(3000, 40).empty());
    EXPECT_TRUE(expBarPlan(10, 0).empty());
    EXPECT_FLOAT_EQ(expBarStepDuration(40), 1.0f);
    EXPECT_FLOAT_EQ(expBarStepDuration(400), 1.0f);
}

// Arguments are the points before and after. The result is the highest star whose threshold (400,
// 2500, 5500) was crossed, or 0: a jump from 390 to 5600 reports 3 alone, and a fall below 2500
// reports nothing.
TEST(PlayerLevelRules, StarsLightOnTheirThresholds) {
    EXPECT_EQ(starUpgradeLevel(390, 400), 1);
    EXPECT_EQ(starUpgradeLevel(400, 410), 0);
    EXPECT_EQ(starUpgradeLevel(2490, 2500), 2);
    EXPECT_EQ(starUpgradeLevel(5499, 5500), 3);
    EXPECT_EQ(starUpgradeLevel(390, 5600), 3);
    EXPECT_EQ(starUpgradeLevel(2510, 2477), 0);
    // The bar starts from the total minus the change, so a loss of 3 that ended at 0 starts from
    // 3. A change larger than the total is held at 0.
    EXPECT_EQ(playerLevelBarStart(6000, 10), 5990);
    EXPECT_EQ(playerLevelBarStart(0, -3), 3);
    EXPECT_EQ(playerLevelBarStart(5, 10), 0);
    EXPECT_FLOAT_EQ(kickEndReplayDelay(false, true), 1.5f);
    EXPECT_FLOAT_EQ(kickEndReplayDelay(true, false), 3.25f);
    // With both flags set the delay is its own value, not the 4.75 that adding the two single
    // delays would give.
    EXPECT_FLOAT_EQ(kickEndReplayDelay(true, true), 4.5f);
}
