// The hub's player page: its figures on fixture careers, its cup panels with and without cups, its tabs
// and the way into customisation and back.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "career/K4RCupSimNational.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "core/KickSession.h"
#include "engine/ui/Text.h"
#include "looks/PlayerModel.h"
#include "services/LM.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/TableView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/MenuFigure.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/PlayerStatusView.h"
#include "ui/hub/StatusTab.h"

namespace {

// Each test prepares a career first, opens the hub's player page on it and compares the page's
// public text fields with figures worked out by hand or through the career helpers. The career has
// to be complete before open(), since that call enters the hub and switches to the page. Clicks go
// by object path below the prefix kept here, while some checks call the page's handlers directly.
// The last test leaves the page for customisation and returns, so that the page has to take up a
// change made while it was hidden.
const std::string PAGE = "LeagueMainView/pages/PlayerPage/PlayerStatusView/";

class StatusPage : public HubSceneTest {
protected:
    // Returns null when the page did not come up, which is why callers that use the result assert
    // on it before reading a field. League mode is set before the hub is entered.
    PlayerStatusView* open() {
        KickSession::mode = KickGameMode::LEAGUE;
        enterHub();
        // The start-up queue's messages (a later season has some) are not what is tested here.
        for (int i = 0; i < 5 && find<Alert>(); ++i) {
            // The message is removed as an object instead of being answered. The loop ends at the
            // first look that finds no alert, and after five in any case, so an endless queue
            // cannot hang the test.
            world->destroy(find<Alert>()->gameObject());
            world->runFrames(2);
        }
        driver->click("LeagueMainView/tabBar/tab1");
        seconds(1);
        return find<PlayerStatusView>();
    }
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // Takes the first configured cup of the wanted kind, in list order, and null if there is none.
    // giveBothCups() uses the result unchecked, so the cup configuration must hold at least one
    // club cup and one national cup.
    const K4RCupVO* firstCup(bool national) const {
        for (const K4RCupVO* cup : K4RCupConfProxy::instance().cupList())
            if (cup->isNationalMatch == national) return cup;
        return nullptr;
    }
    // The career's club cup and national cup, drawn as the season model draws them.
    void giveBothCups(int clubCupGoals, int nationCupGoals) {
        K4RGlobalStatusVO& c = career();
        K4RCupStatus club;
        club.cupID = firstCup(false)->cupID;
        club.myTeam = c.myClub;
        // The cup and the player's own team must be filled in before the draw, because the status
        // is all that the call receives. ASSERT_TRUE returns from the function it stands in, which
        // is why this helper is void.
        ASSERT_TRUE(sim().leagueCupSim.initAgainstTeams(club));
        club.goals = clubCupGoals;
        club.assists = 1;
        // The status goes into the career only after the draw succeeded and its goals and assists
        // are set, so the page never meets a half-filled cup.
        c.leagueCupStatus = club;
        K4RCupStatus national;
        national.cupID = firstCup(true)->cupID;
        national.myTeam = c.myNationalTeam;
        ASSERT_TRUE(sim().nationalCupSim.initAgainstTeams(national));
        national.goals = nationCupGoals;
        national.assists = 2;
        c.nationalCupStatus = national;
    }
};

// Builds one finished season for the history. Only these five fields are set, and the rest keep
// what K4RHistroyVO gives them.
K4RHistroyVO season(int s, int goals, int assists, int matches, int chances) {
    K4RHistroyVO h;
    h.season = s;
    h.goals = goals;
    h.assists = assists;
    h.matches = matches;
    h.chances = chances;
    return h;
}

// Three finished seasons and a running one: totals over all four, two decimals and a whole percent with
// "." whatever the locale says.
TEST_F(StatusPage, ThreeSeasonsOfHistoryAddUpWithTheRunningSeason) {
    K4RGlobalStatusVO& c = newCareer();
    // The three seasons add up to 20 goals, 9 assists, 90 matches and 93 chances. The running
    // season below brings 2, 1, 5 and 9, which makes the 22, 10, 95 and 102 behind the expected
    // texts.
    K4RHistoryCookie::setHistory(
        c.saveSlotID, {season(0, 10, 4, 30, 40), season(1, 7, 2, 30, 33), season(2, 3, 3, 30, 20)});
    // Seasons count from 0: the history holds 0 to 2 and the running one is 3, so the page shows
    // four seasons and the start year plus 3.
    c.season = 3;
    c.goals = 2;
    c.assists = 1;
    c.chances = 9;
    c.round = 6;  // five league matches played
    const int year = c.startYear + 3;
    // German number format writes a decimal comma, so formatting that followed the locale would
    // give "0,23" below. setlocale returns null where that locale is not installed; the test then
    // runs under the locale already set.
    const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    PlayerStatusView* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->seaonsTxt), "4");
    EXPECT_EQ(text(page->matchesTxt), "95");
    EXPECT_EQ(text(page->totalGoalsTxt), "22");
    EXPECT_EQ(text(page->totalAssistsTxt), "10");
    // The 32 is the 22 goals plus the 10 assists, and 32 / 102 is 31.37 percent.
    EXPECT_EQ(text(page->accuracyTxt), "31%");        // 32 of 102, cut
    EXPECT_EQ(text(page->goalsPerMatchTxt), "0.23");  // 22 / 95
    EXPECT_EQ(text(page->clubGoalsTxt), "2");
    EXPECT_EQ(text(page->clubAssistsTxt), "1");
    EXPECT_EQ(text(page->yearTxt), std::to_string(year));
    EXPECT_EQ(text(page->nameTxt), "Ada");
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    if (comma) std::setlocale(LC_NUMERIC, "C");
}

TEST_F(StatusPage, ACareerWithNoMatchesShowsNoughts) {
    newCareer();
    PlayerStatusView* page = open();
    ASSERT_NE(page, nullptr);
    // With no chances and no matches both ratios would divide by zero, so the page has to show
    // plain noughts here. The running season still counts as one.
    EXPECT_EQ(text(page->accuracyTxt), "0%");
    EXPECT_EQ(text(page->goalsPerMatchTxt), "0.00");
    EXPECT_EQ(text(page->seaonsTxt), "1");
    EXPECT_EQ(text(page->clubTeamOrderTxt),
              LM::getOrderStr(K4RUtil::getLeagueTeamOrder(career().myClub), false))
        << "first place during the season is no title";
}

TEST_F(StatusPage, FirstPlaceReadsAsTheTitleOnlyOnceTheLeagueIsOver) {
    // If both readings of first place were the same text, the loop below would pass without
    // telling the two cases apart.
    ASSERT_NE(LM::getOrderStr(1, true), LM::getOrderStr(1, false));
    for (bool over : {false, true}) {
        SCOPED_TRACE(over ? "league over" : "during the season");
        // Each pass starts from a new career, so the wins and the round of the first pass do not
        // reach the second.
        K4RGlobalStatusVO& c = newCareer();
        c.leagueCupStatus.reset();
        c.nationalCupStatus.reset();
        c.shownLeagueResult = c.shownContractResult = true;  // no season-end screens over the page
        // The round is the one to be played next, so the league is over when it stands one past
        // the last: with 38 rounds that would be 39.
        if (over) c.round = sim().totalLeagueRounds() + 1;
        // A win count this high puts the player's team first without playing a single match.
        sim().myLeagueTeamStatusVO()->win = 99;
        PlayerStatusView* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(text(page->clubTeamOrderTxt), LM::getOrderStr(1, over));
    }
}

// Without cups both panels read "no cup" under their hints; the national one says how to be called up
// when the club is not strong enough, and names the next tournament.
TEST_F(StatusPage, WithoutCupsBothPanelsAreCoveredByTheirHints) {
    K4RGlobalStatusVO& c = newCareer();
    c.leagueCupStatus.reset();
    c.nationalCupStatus.reset();
    PlayerStatusView* page = open();
    ASSERT_NE(page, nullptr);
    for (const auto* t : {&page->leagueCupTxt, &page->nationCupTxt})
        EXPECT_EQ(text(*t), LM::getText("noCup"));
    for (const auto* t : {&page->leagueCupGoalsTxt, &page->leagueCupAssistsTxt, &page->nationCupGoalsTxt,
                          &page->nationCupAssistsTxt})
        EXPECT_EQ(text(*t), "0");
    EXPECT_EQ(text(page->leagueCupTeamOrderTxt), "N/A");
    EXPECT_EQ(text(page->nationCupTeamOrderTxt), "N/A");
    EXPECT_TRUE(page->noLeagueCupHint->activeSelf());
    EXPECT_TRUE(page->noNationCupHint->activeSelf());
    EXPECT_TRUE(page->nextNationCupTxt->enabled());
    // newNationCupYear() answers through its two arguments. A cup of 0 means that no tournament is
    // coming, and the line is then expected to be empty.
    int cup = 0;
    int year = 0;
    K4RUtil::newNationCupYear(cup, year);
    const std::string next =
        cup > 0 ? LM::getText("nextNationCup_", {K4RCupConfProxy::instance().getCupVO(cup)->name, year}) : "";
    EXPECT_EQ(text(page->nextNationCupTxt), next);
    // The line about being called up is found by position, as the hint's first child. Putting
    // another child before it in the scene breaks this check.
    engine::GameObject* join = page->noNationCupHint->transform()->children().front()->gameObject();
    const bool weakClub = PlayerStatusView::realClubStar() <= 5;
    EXPECT_EQ(join->activeSelf(), weakClub);
    // The club decides whether the line is shown at all, so its wording is checked only when it
    // is.
    if (weakClub) {
        EXPECT_EQ(join->getComponent<engine::Text>()->text(), LM::getText("joinNationTeamStar", {3}));
    }

    // The cup buttons do nothing without their cup.
    page->onLeagueCupTable();
    page->onNationCupScorer();
    world->runFrames(2);
    EXPECT_EQ(find<TableView>(), nullptr);
}

TEST_F(StatusPage, BothCupsShowTheirGoalsAssistsAndRound) {
    newCareer();
    // The four numbers differ between the cups (3 goals and 1 assist against 1 and 2), so swapped
    // panels would be noticed.
    giveBothCups(3, 1);
    PlayerStatusView* page = open();
    ASSERT_NE(page, nullptr);
    const K4RCupStatus& club = *career().leagueCupStatus;
    const K4RCupStatus& national = *career().nationalCupStatus;
    EXPECT_EQ(text(page->leagueCupTxt), K4RCupConfProxy::instance().getCupVO(club.cupID)->name);
    EXPECT_EQ(text(page->leagueCupGoalsTxt), "3");
    EXPECT_EQ(text(page->leagueCupAssistsTxt), "1");
    EXPECT_EQ(text(page->leagueCupTeamOrderTxt), K4RUtil::getCupRoundName(club, club.round, false));
    EXPECT_EQ(text(page->nationCupTxt), K4RCupConfProxy::instance().getCupVO(national.cupID)->name);
    EXPECT_EQ(text(page->nationCupGoalsTxt), "1");
    EXPECT_EQ(text(page->nationCupAssistsTxt), "2");
    EXPECT_FALSE(page->noLeagueCupHint->activeSelf());
    EXPECT_FALSE(page->noNationCupHint->activeSelf());
    EXPECT_FALSE(page->nextNationCupTxt->enabled());

    // The cup panels open their own cup's screens.
    driver->click(PAGE + "tabs/leagueCupTab");
    world->runFrames(2);
    driver->click(PAGE + "panels/leagueCup/tableBtn");
    world->runFrames(2);
    TableView* table = find<TableView>();
    ASSERT_NE(table, nullptr);
    // The table view serves more than one competition, so its cup number shows that the right one
    // was handed over.
    EXPECT_EQ(table->cupID, club.cupID);
}

TEST_F(StatusPage, TheTabsShowOnePanelAtATime) {
    newCareer();
    open();
    auto* tabs = world->find(PAGE + "tabs")->getComponent<StatusTab>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->views.size(), 3u);
    EXPECT_EQ(tabs->currentTab(), 0);
    // The page starts on tab 0, so going 2, 1, 0 makes each click a real change and also covers
    // the way back to the first tab.
    for (int tab : {2, 1, 0}) {
        driver->click(PAGE + "tabs/" +
                      std::string(tab == 0   ? "clubTab"
                                  : tab == 1 ? "leagueCupTab"
                                             : "nationCupTab"));
        world->runFrames(2);
        EXPECT_EQ(tabs->currentTab(), tab);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs->views[static_cast<std::size_t>(i)]->activeSelf(), i == tab);
            // The chosen tab's own button is switched off, so it cannot be pressed again while its
            // panel is showing.
            EXPECT_EQ(tabs->btns[static_cast<std::size_t>(i)]->interactable(), i != tab);
        }
    }
}

// Customisation hides the page and the hub's canvas; coming back shows them with the figure re-dressed.
TEST_F(StatusPage, BackFromCustomisationThePageShowsTheNewLooks) {
    newCareer();
    PlayerStatusView* page = open();
    ASSERT_NE(page, nullptr);
    driver->click(PAGE + "figure/customBtn");
    world->runFrames(2);
    CustomPlayerView* custom = find<CustomPlayerView>();
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // A swipe over the customisation is not one on the hub below it.
    seconds(0.3f);
    // The drag runs left from x 1500 to x 1100 in five steps. If it reached the hub, the hub would
    // move off tab 1.
    const engine::Vector2 right{1500, 400};
    driver->drag(right, right + engine::Vector2{-400, 0}, 5);
    EXPECT_EQ(tabs()->currentTab(), 1);
    career().myKit = 12;  // as a kit cell would have written it
    custom->onClose();
    world->runFrames(2);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The kit was changed behind the page's back, so the model wears 12 only if the page dresses
    // its figure again on return.
    ASSERT_NE(page->figure, nullptr);
    ASSERT_NE(page->figure->model(), nullptr);
    EXPECT_EQ(page->figure->model()->kit, 12);
}

}  // namespace
