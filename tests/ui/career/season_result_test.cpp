// The season-end result screens: the cup and contract awards as rules, and over a career booked to the
// end of its season, each screen's texts, its flag and award in the slot file after continue, and after
// the app is ended before continue.
#include <gtest/gtest.h>

#include "career/K4RContractVO.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RCupVO.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/LM.h"
#include "ui/career/ContractResultView.h"
#include "ui/career/CupResultView.h"
#include "ui/career/LeagueResultView.h"
#include "ui/career/SeasonResultRules.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/match/PlayerLevelView.h"

namespace {

// Sets the three fields that the award cases vary and leaves the rest at their K4RCupVO defaults.
// The club cups keep zone at 1, while each national case passes its own zone.
K4RCupVO cup(int maxTeams, bool national, int zone = 1) {
    K4RCupVO c;
    c.maxTeams = maxTeams;
    c.isNationalMatch = national;
    c.zone = zone;
    return c;
}

TEST(SeasonResultRules, CupAward) {
    struct Case {
        K4RCupVO cup;
        int level, order, coins, starPoints;
    };
    // The star points follow the coins at six fifths, cut to a whole number and held between 50
    // and 300. Second place in the level 1 club cup pays 194 coins, so 194 * 1.2 = 232.8 gives
    // 232, while last place pays 30, whose 36 is raised to 50. A larger level number pays less for
    // the same club cup place: 200, 150 and 80 coins for winning.
    const Case cases[] = {
        {cup(32, false), 1, 1, 200, 240},   {cup(32, false), 1, 2, 194, 232},
        {cup(32, false), 1, 16, 120, 144},  {cup(32, false), 1, 32, 30, 50},
        {cup(32, false), 2, 1, 150, 180},   {cup(32, false), 2, 32, 20, 50},
        {cup(32, false), 3, 1, 80, 96},     {cup(32, false), 3, 32, 10, 50},
        {cup(32, true, 0), 2, 1, 240, 288}, {cup(32, true, 0), 1, 32, 30, 50},
        {cup(16, true, 2), 3, 1, 200, 240}, {cup(16, true, 2), 3, 8, 125, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "teams " << c.cup.maxTeams << " national " << c.cup.isNationalMatch
                                        << " level " << c.level << " order " << c.order);
        const int coins = season_result::cupCoins(c.cup, c.level, c.order);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(season_result::cupStarPoints(coins), c.starPoints);
    }
    // No case in the table reaches the upper bound, since its largest is 240 coins for 288 points.
    // 400 coins would come to 480 and are cut to 300.
    EXPECT_EQ(season_result::cupStarPoints(400), 300) << "star points never exceed 300";
    // The level is the number after the underscore of a league index, so leagues sharing the part
    // before it still differ in level.
    EXPECT_EQ(season_result::leagueLevel("10015_3"), 3);
    EXPECT_EQ(season_result::leagueLevel("10015_1"), 1);
}

// Covers the contract award apart from any screen. With 1000 coins and 300 points promised, one
// missed target halves the coins but leaves only a third of the points (500 and 100), and two
// missed targets leave a fifth of both (200 and 60). Which of the two was missed makes no
// difference to the sum.
TEST(SeasonResultRules, ContractAwardOfTheThreeOutcomes) {
    K4RContractVO contract;
    contract.awardCoinWhenDone = 1000;
    contract.awardStarPointsWhenDone = 300;
    struct Case {
        bool league, cup;
        int coins, starPoints;
        bool allDone;
    };
    // A contract without a cup target passes the cup as met: it gets the whole or the half, never the fifth.
    const Case cases[] = {
        {true, true, 1000, 300, true},
        {true, false, 500, 100, false},
        {false, true, 500, 100, false},
        {false, false, 200, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << " cup " << c.cup);
        const auto award = season_result::contractAward(contract, c.league, c.cup);
        EXPECT_EQ(award.coins, c.coins);
        EXPECT_EQ(award.starPoints, c.starPoints);
        EXPECT_EQ(award.allDone, c.allDone);
    }
    // The arguments are the target place, the final place and whether the club stands in the
    // relegation zone. A target of -1 looks only at the zone, so place 17 passes or fails by the
    // flag alone. A positive target is inclusive: place 3 meets a target of 3 and place 4 does
    // not.
    EXPECT_TRUE(season_result::leagueTargetMet(-1, 17, false))
        << "keep the league: any place outside the zone";
    EXPECT_FALSE(season_result::leagueTargetMet(-1, 17, true));
    EXPECT_TRUE(season_result::leagueTargetMet(3, 3, false));
    EXPECT_FALSE(season_result::leagueTargetMet(3, 4, false));
}

// Prepares a finished season for the result screens. A test starts a career, draws cups if it
// needs them, books every fixture, adjusts the table or the shown flags, and only then enters the
// hub, which opens the first result not yet marked as shown. The order matters: a cup drawn after
// the booking would have unplayed fixtures, and a flag set after the hub is entered comes too late
// to skip a screen.
class SeasonResults : public HubSceneTest {
protected:
    // A first season has no cups: these are drawn into it as the season change would (cup 6 a club cup,
    // cup 2 the national side's cup).
    static constexpr int CLUB_CUP = 6;
    static constexpr int NATIONAL_CUP = 2;
    // The status goes into the career only once the draw has succeeded. A failed ASSERT leaves
    // this helper but not the calling test, which then runs on without the cup.
    void drawCup(int cupID) {
        const bool national = K4RCupConfProxy::instance().getCupVO(cupID)->isNationalMatch;
        K4RCupStatus cup;
        cup.cupID = cupID;
        cup.myTeam = national ? career().myNationalTeam : career().myClub;
        ASSERT_TRUE(national ? sim().nationalCupSim.initAgainstTeams(cup)
                             : sim().leagueCupSim.initAgainstTeams(cup));
        (national ? career().nationalCupStatus : career().leagueCupStatus) = cup;
    }
    // Every fixture of the season played: the player draws his league matches, wins his national cup
    // matches and has the given result in every club cup match.
    void bookSeason(int clubCupResult = K4RMatchResult::WIN) {
        // The next fixture is asked for again after each booking, because a cup round that is won
        // can bring a further fixture while a lost one ends that cup for the player. The loop
        // stops when no fixture is left.
        while (std::optional<K4RAgainstVO> next = sim().getNextEnableMatch(true)) {
            K4RMatchResult result;
            result.team1 = next->team1;
            result.team2 = next->team2;
            if (next->isLeague()) {
                result.result = K4RMatchResult::DRAW;
                sim().handeEndOfRound(result);
            } else {
                result.result = next->isNationalCup() ? K4RMatchResult::WIN : clubCupResult;
                (next->isNationalCup() ? sim().nationalCupSim : sim().leagueCupSim).handeEndOfRound(result);
            }
            // Keeps a season that never runs out of fixtures from hanging the test. The assertion
            // after the loop then reports that the season did not end.
            if (career().round > 200) break;
        }
        ASSERT_TRUE(sim().isLeagueAndCupEnd());
    }
    // Reads the slot anew at each call, so a value taken earlier stays as a snapshot to compare
    // with. Checking this rather than career() tells a saved change from one made only in memory.
    std::optional<K4RGlobalStatusVO> onDisk() const { return K4RGlobalCookie::getData("NEW_DATA1"); }
    // The app ended and started again on the hub: only the slot file is left.
    void restart() {
        // The scene is loaded anew, so callers look their screen up again afterwards instead of
        // using the pointer they held before.
        world->loadScene(SceneNames::LEAGUE_SCENE);
        world->runFrames(2);
    }
    // A text reference that is not bound yields "?", which fails the comparison with a readable
    // message instead of crashing the test.
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? std::string(t->text()) : "?"; }
};

// The expected texts are worked out from the career itself, since a season of draws fixes no
// particular place for the club. The checks therefore hold whether or not the club comes first.
TEST_F(SeasonResults, LeagueResultTextsAndItsFlagSavedOnlyOnContinue) {
    newCareer();
    bookSeason();
    enterHub();
    LeagueResultView* view = find<LeagueResultView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->teamOrderTxt && view->championObj && view->normalObj && view->teamTxt &&
                view->nowLeagueTxt && view->leagueTxt);
    const K4RGlobalStatusVO& c = career();
    const LeagueVO& league = *K4RLeagueConfProxy::instance().getLeagueVOByIndex(c.leagueIndex);
    const int place = K4RUtil::getLeagueTeamOrder(c.myClub);
    EXPECT_EQ(text(view->nowLeagueTxt), LM::toUpper(league.leagueName));
    EXPECT_EQ(text(view->teamOrderTxt), LM::getOrderStr(place, true));
    EXPECT_EQ(view->isChampion, place == 1);
    // The two objects exclude each other: the champion's one is on for place 1 only, and the
    // normal one for every other place.
    EXPECT_EQ(view->championObj->activeSelf(), place == 1);
    EXPECT_NE(view->normalObj->activeSelf(), place == 1);

    restart();  // ended before continue: shown again, nothing marked
    EXPECT_FALSE(onDisk()->shownLeagueResult);
    ASSERT_NE(find<LeagueResultView>(), nullptr);
    driver->click("LeagueResultView/Panel/continueBtn");
    world->runFrames(2);
    EXPECT_TRUE(onDisk()->shownLeagueResult);
    EXPECT_EQ(find<LeagueResultView>(), nullptr);
    restart();
    EXPECT_EQ(find<LeagueResultView>(), nullptr) << "once a season";
}

// Forces the club to either end of the table and checks which line the screen shows. The new
// career decides the league, so the branches follow the league's own data rather than one fixed
// outcome.
TEST_F(SeasonResults, LeagueZonesChooseTheLineUnderTheLeague) {
    struct Case {
        const char* name;
        int win, lose;
    };
    for (const Case& z : {Case{"top", 40, 0}, Case{"bottom", 0, 40}}) {
        SCOPED_TRACE(z.name);
        newCareer();
        bookSeason();
        // The table is changed after the booking, so no later result adds to it, and before the
        // hub is entered, so the screen reads the forced record. The draws are cleared too, as
        // bookSeason drew every league match and those points would otherwise still count for the
        // club.
        K4RTeamStatusVO* mine = sim().getLeagueTeam(career().myClub);
        mine->win = z.win;
        mine->lose = z.lose;
        mine->draw = 0;
        enterHub();
        LeagueResultView* view = find<LeagueResultView>();
        ASSERT_NE(view, nullptr);
        const K4RGlobalStatusVO& c = career();
        const LeagueVO& league = *K4RLeagueConfProxy::instance().getLeagueVOByIndex(c.leagueIndex);
        const auto name = [](const std::string& index) {
            return K4RLeagueConfProxy::instance().getLeagueVOByIndex(index)->leagueName;
        };
        // The text's parent is what gets switched on or off, so the whole line disappears when the
        // club stays in its league.
        engine::GameObject* line = view->leagueTxt->transform()->parent()->gameObject();
        if (K4RUtil::isInDegrade(c.myClub, c.leagueIndex)) {
            EXPECT_EQ(text(view->leagueTxt), LM::getText("relegate_", {name(league.downLeagueIndex)}));
            EXPECT_TRUE(line->activeSelf());
        } else if (K4RUtil::isInUpgrade(c.myClub, c.leagueIndex)) {
            EXPECT_EQ(text(view->leagueTxt), LM::getText("promote_", {name(league.upLeagueIndex)}));
            EXPECT_TRUE(line->activeSelf());
        } else {
            EXPECT_FALSE(line->activeSelf()) << "neither rises nor falls";
        }
        if (z.win > 0) {
            EXPECT_TRUE(view->isChampion);
            EXPECT_EQ(text(view->teamOrderTxt), LM::getOrderStr(1, true));
        } else {
            EXPECT_FALSE(view->isChampion);
            // The last club goes down unless there is no league below. A bottom league names
            // itself as its lower league, and that is the second half of this condition.
            EXPECT_TRUE(K4RUtil::isInDegrade(c.myClub, c.leagueIndex) ||
                        league.downLeagueIndex == c.leagueIndex);
        }
    }
}

// Follows one award from the screen to the slot file: nothing is written while the screen is
// merely open, continue writes coins, points and flag together, and a restart afterwards must not
// pay again.
TEST_F(SeasonResults, CupResultPaysBothInTheSaveThatMarksItShown) {
    newCareer();
    drawCup(NATIONAL_CUP);
    bookSeason();
    // A cup still running would have no result to show, so this separates a failed booking from a
    // failed screen.
    ASSERT_TRUE(K4RUtil::isCupFinished(&*career().nationalCupStatus));
    // The league result comes earlier in the queue and would open in place of the cup screen.
    career().shownLeagueResult = true;
    enterHub();
    CupResultView* view = find<CupResultView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->coinsTxt && view->starPointsTxt && view->championObj && view->normalObj &&
                view->continueBtn && view->shareBtn && view->cupTxt && view->orderTxt);
    EXPECT_EQ(view->cupID, career().nationalCupStatus->cupID);
    EXPECT_EQ(view->awardCoins, CupResultView::getCoins(view->cupID, view->order()));
    EXPECT_EQ(text(view->coinsTxt), std::to_string(view->awardCoins));
    EXPECT_EQ(text(view->starPointsTxt), std::to_string(view->awardStarPoints));
    // Taken with the screen already open, so it would include coins paid too early. Both the
    // restart and the payment are measured against it.
    const auto before = onDisk();

    restart();  // ended before continue: shown again, nothing paid
    EXPECT_FALSE(onDisk()->shownNationCupResult);
    EXPECT_EQ(onDisk()->coin, before->coin);
    view = find<CupResultView>();
    ASSERT_NE(view, nullptr);
    // Both amounts are copied before the press, as continue leads away from this screen and the
    // view may be gone when they are compared.
    const int coins = view->awardCoins;
    const int points = view->awardStarPoints;
    // With an award of zero the coin check below would pass even if nothing were paid.
    ASSERT_GT(coins, 0);
    driver->click("CupResultView/Panel/continueBtn");
    // Read before the delay to the level screen has run, which shows that the payment does not
    // wait for that screen.
    const auto paid = onDisk();
    EXPECT_TRUE(paid->shownNationCupResult);
    EXPECT_EQ(paid->coin, before->coin + coins);
    // Star points stop at 6000: a career at 5900 that earns 240 ends at 6000, not 6140. Coins have
    // no such bound here.
    EXPECT_EQ(paid->starPoints, std::min(6000, before->starPoints + points));
    seconds(CupResultView::LEVEL_DELAY + 0.1f);
    PlayerLevelView* level = find<PlayerLevelView>();
    ASSERT_NE(level, nullptr) << "the level screen shows the points";
    // The level screen receives the points earned, not the amount left after the 6000 bound.
    EXPECT_EQ(level->addedPoints, points);

    restart();  // ended on the level screen: paid once, not shown again
    EXPECT_EQ(find<CupResultView>(), nullptr);
    EXPECT_EQ(onDisk()->coin, before->coin + coins);
    EXPECT_EQ(onDisk()->starPoints, paid->starPoints);
}

// With two cups finished, each result waits for the one before it. Continue on the club cup leads
// to the level screen, and closing that brings up the national cup.
TEST_F(SeasonResults, TheCupScreenClosesThroughTheLevelScreenAndTheQueueGoesOn) {
    newCareer();
    drawCup(CLUB_CUP);
    drawCup(NATIONAL_CUP);
    bookSeason();
    career().shownLeagueResult = true;
    enterHub();
    ASSERT_NE(find<CupResultView>(), nullptr);
    EXPECT_EQ(find<CupResultView>()->cupID, CLUB_CUP) << "the club cup comes first";
    driver->click("CupResultView/Panel/continueBtn");
    seconds(CupResultView::LEVEL_DELAY + 0.1f);
    ASSERT_NE(find<PlayerLevelView>(), nullptr);
    find<PlayerLevelView>()->close();
    seconds(1.5f);
    // Only the cup already confirmed is marked. The national cup stays unmarked while its screen
    // is open, so ending the app here would show it again.
    EXPECT_TRUE(onDisk()->shownLeagueCupResult);
    EXPECT_FALSE(onDisk()->shownNationCupResult);
    const CupResultView* next = find<CupResultView>();
    ASSERT_NE(next, nullptr) << "the next result follows";
    EXPECT_EQ(next->cupID, NATIONAL_CUP);
}

// Runs the contract screen through the whole, half and fifth awards, each from a new career. The
// league target is steered by the forced table and the cup target by the result given to every
// club cup match.
TEST_F(SeasonResults, ContractResultJudgesTheTargetsAndPaysOnContinue) {
    struct Case {
        const char* name;
        int teamOrder, cupOrder, win, lose;
        int clubCupResult;  // NO_CUP: no club cup this season
        bool cupShown, allDone;
        int coins, starPoints;
    };
    constexpr int WON = K4RMatchResult::WIN;
    constexpr int LOST = K4RMatchResult::LOSE;
    constexpr int NO_CUP = -1;
    // A cupOrder of 0 means the contract has no cup target. The third case does set one but draws
    // no club cup, and the target then counts as met: 40 defeats miss the league alone and pay 500
    // and 100, not 200 and 60.
    const Case cases[] = {
        {"kept the league, no cup target", -1, 0, 40, 0, NO_CUP, false, true, 1000, 300},
        {"missed the league, no cup target: never the fifth", 1, 0, 0, 40, NO_CUP, false, false, 500, 100},
        {"a cup target without a club cup: the league alone", 1, 1, 0, 40, NO_CUP, false, false, 500, 100},
        {"both targets met", 1, 1, 40, 0, WON, true, true, 1000, 300},
        {"league met, cup missed", 1, 1, 40, 0, LOST, true, false, 500, 100},
        {"both missed: a fifth", 1, 1, 0, 40, LOST, true, false, 200, 60},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        K4RGlobalStatusVO& c = newCareer();
        if (k.clubCupResult != NO_CUP) drawCup(CLUB_CUP);
        bookSeason(k.clubCupResult != NO_CUP ? k.clubCupResult : WON);
        ASSERT_EQ(c.leagueCupStatus.has_value(), k.clubCupResult != NO_CUP);
        c.contract->teamOrder = k.teamOrder;
        c.contract->cupOrder = k.cupOrder;
        c.contract->awardCoinWhenDone = 1000;
        c.contract->awardStarPointsWhenDone = 300;
        K4RTeamStatusVO* mine = sim().getLeagueTeam(c.myClub);
        mine->win = k.win;
        mine->lose = k.lose;
        mine->draw = 0;
        // The contract result comes after the league and cup results, so all three must be marked
        // for it to open first.
        c.shownLeagueResult = c.shownLeagueCupResult = c.shownNationCupResult = true;
        enterHub();
        ContractResultView* view = find<ContractResultView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->leagueOrderTxt && view->cupOrderTxt && view->leagueToggle && view->cupToggle &&
                    view->cupPart && view->resTxt && view->coinsTxt && view->starPointsTxt &&
                    view->awardPart);
        EXPECT_EQ(view->cupPart->activeSelf(), k.cupShown);
        EXPECT_EQ(view->allDone, k.allDone);
        // A record of 40 wins meets the league target in each case that has it and 40 defeats miss
        // it, so the wins alone tell the expected state.
        EXPECT_EQ(view->leagueToggle->isOn(), k.win > 0);
        EXPECT_EQ(text(view->coinsTxt), std::to_string(k.coins));
        EXPECT_EQ(text(view->starPointsTxt), std::to_string(k.starPoints));
        // The toggle is on without a club cup as well, although the part holding it is then
        // hidden.
        EXPECT_EQ(view->cupToggle->isOn(), k.clubCupResult != LOST);
        const std::string res = LM::getText(k.allDone ? "allContractDone" : "allContractUnDone");
        const bool neither = k.win == 0 && k.clubCupResult == LOST;
        EXPECT_EQ(text(view->resTxt), neither ? res : LM::toUpper(res))
            << "neither met keeps the text's case";
        const engine::Color shownColour = k.allDone ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
        EXPECT_EQ(view->resTxt->color, shownColour);
        const auto before = onDisk();

        restart();  // ended before continue: shown again, nothing paid
        EXPECT_FALSE(onDisk()->shownContractResult);
        EXPECT_EQ(onDisk()->coin, before->coin);
        ASSERT_NE(find<ContractResultView>(), nullptr);
        driver->click("ContractResultView/Panel/continueBtn");
        world->runFrames(2);
        const auto paid = onDisk();
        EXPECT_TRUE(paid->shownContractResult);
        // The flag records whether the whole contract was fulfilled, not whether something was
        // paid: the half and the fifth are paid with it false.
        EXPECT_EQ(paid->isContractDone, k.allDone);
        EXPECT_EQ(paid->coin, before->coin + k.coins);
        EXPECT_EQ(paid->starPoints, std::min(6000, before->starPoints + k.starPoints));
        EXPECT_EQ(find<ContractResultView>(), nullptr);
        EXPECT_TRUE(find<LeagueMainView>()->gameObject()->activeSelf()) << "the hub shows again";
    }
}

}  // namespace
