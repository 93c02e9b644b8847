// The table screen over a real career: its rows, the player's row, the contract marker, the road mode's
// continue button, and a cup it cannot show.
#include <gtest/gtest.h>

#include "career/KitAndSkinHelper.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/career/TableRules.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/NextMatchView.h"

namespace {

// Gives the table tests the rows as the player sees them and the league the career is in now. Both
// are looked up at each call, so they follow a table opened, or a league changed, in between.
class TableScreen : public HubSceneTest {
protected:
    std::vector<TableRender*> rows() const {
        std::vector<TableRender*> out;
        // Renderers that are switched off, themselves or through a parent, are left out, so the
        // count can be compared with the number of teams.
        for (TableRender* r : world->findObjectsOfType<TableRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        return out;
    }
    const LeagueVO& league() {
        return *K4RLeagueConfProxy::instance().getLeagueVOByIndex(career().leagueIndex);
    }
};

TEST_F(TableScreen, FromTheNextMatchPageTheLeagueTableWithTheContractMarker) {
    // The target is set before the hub is entered, because the hub works from the saved career and
    // a later change to this reference would not reach it.
    newCareer().contract->teamOrder = 3;
    enterHub();
    const K4RGlobalStatusVO& c = career();  // the hub read it again from its file
    driver->click("LeagueMainView/pages/NextMatchView/noramlView/tableBtn");
    seconds(0.1f);
    TableView* table = find<TableView>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(static_cast<int>(rows().size()), league().teamNum);
    int mine = 0;
    for (TableRender* r : rows()) {
        const bool isMine = r->dataAs<K4RTeamStatusVO>()->teamID == c.myClub;
        mine += isMine;
        // Checked in both directions: the player's row must have the colour and no other row may
        // have it. The count after the loop makes sure that his row was there at all.
        EXPECT_EQ(r->gameObject()->getComponent<engine::Image>()->color == TableRender::MY_ROW, isMine);
    }
    EXPECT_EQ(mine, 1);
    ASSERT_TRUE(table->contractOrderObj->activeSelf());
    // The marker is a sibling of the rows, so index 3 puts it behind three of them, right below
    // the last place that meets the target.
    EXPECT_EQ(table->contractOrderObj->transform()->siblingIndex(), 3);
    EXPECT_TRUE(table->closeBtn->gameObject()->activeSelf()) << "from the hub: the close button stays";
    driver->click("TableView/Panel/closeBtn");
    world->step();
    EXPECT_EQ(find<TableView>(), nullptr);
}

// Opened with a callback, the table has no close button and continue is the way out. The callback
// must run once for each table, however often that table is closed.
TEST_F(TableScreen, OnTheRoadOnlyContinueLeavesItAndItCallsBackOnce) {
    newCareer();
    enterHub();
    int calls = 0;
    TableView* table = TableView::create(0, [&] { ++calls; });
    seconds(0.1f);
    EXPECT_FALSE(table->closeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(table->continueBtn->enabled()) << "not in its first 0.7 s";
    // Both calls come before the world steps, so the first table still exists for the second one
    // and has to ignore it itself.
    table->onClose();  // what a press that got through would do
    table->onClose();
    world->step();
    EXPECT_EQ(calls, 1);
    TableView* again = TableView::create(0, [&] { ++calls; });
    // At 0.75 s the 0.7 s lock is over, whereas the 0.1 s waited above lies within it.
    seconds(0.75f);
    EXPECT_TRUE(again->continueBtn->enabled());
    driver->click("TableView/Panel/continueBtn");
    EXPECT_EQ(calls, 2);
}

TEST_F(TableScreen, ACupTheCareerDoesNotHaveShowsAnEmptyTable) {
    newCareer();
    enterHub();
    // One ID is far out of range and the other is small, and a new career has drawn neither cup.
    // Clearing the errors each time ties the logged message to the cup being tried.
    for (int cup : {999999, 1}) {
        errors_.clear();
        TableView* table = TableView::create(cup, nullptr);
        seconds(0.1f);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 0) << cup;
        EXPECT_TRUE(logged(errors_, "no table for cup")) << cup;
        EXPECT_FALSE(table->contractOrderObj->activeSelf()) << "a cup table shows no marker";
        table->onClose();
        world->step();
    }
}

// Strength is counted in half stars, so one league above the club's original one adds 1, up to 10.
// A club of 7 shows 8 after promotion, and one of 10 stays at 10.
TEST_F(TableScreen, ThePlayersClubGainsHalfAStarALeagueAbove) {
    K4RGlobalStatusVO& c = newCareer();
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(c.myClub);
    const LeagueVO* org = K4RLeagueConfProxy::instance().getLeagueVOByIndex(club->orgLeagueIndex);
    EXPECT_EQ(teamStarsOf(c.myClub), club->star);
    // A top league names itself as its upper league, so a club that starts there cannot be
    // promoted and this part is skipped.
    if (org->upLeagueIndex != org->index) {
        c.leagueIndex = org->upLeagueIndex;  // promoted: his row stays in the career's table
        EXPECT_EQ(teamStarsOf(c.myClub), std::min(10, club->star + 1));
    }
    // The league index may still be the higher one here, so the missing row alone takes the bonus
    // away.
    c.leagueTeamsStatus.clear();
    EXPECT_EQ(teamStarsOf(c.myClub), club->star) << "no table row: the configured value";
}

// The page passes the kits on through static fields of KitAndSkinHelper, so these are read
// directly. The opponent's kit must differ from the player's from the start, before any press.
TEST_F(TableScreen, TheNextMatchPageShowsTheFixtureAndHandsItsKitsOn) {
    newCareer();
    enterHub();
    const K4RGlobalStatusVO& c = career();
    auto* page = find<NextMatchView>();
    ASSERT_NE(page, nullptr);
    const auto fixture = sim().getNextEnableMatch(true);
    ASSERT_TRUE(fixture.has_value());
    const K4RTeamVO* t1 = K4RTeamsConfigProxy::instance().getTeamVOByID(fixture->team1);
    EXPECT_EQ(page->team1NameTxt->text(), t1->name);
    EXPECT_EQ(page->pointsTxt->text(), "0/" + std::to_string(sim().totalLeagueRounds()));
    EXPECT_EQ(page->myTeamHint1->activeSelf(), fixture->team1 == c.myClub);
    EXPECT_EQ(KitAndSkinHelper::tempMyKit, c.myKit);
    EXPECT_NE(KitAndSkinHelper::tempEnemeyKit, KitAndSkinHelper::tempMyKit);
    // Copied because the press overwrites the static field.
    const int enemyBefore = KitAndSkinHelper::tempEnemeyKit;
    driver->click("LeagueMainView/pages/NextMatchView/noramlView/kitBtn");
    EXPECT_NE(KitAndSkinHelper::tempEnemeyKit, enemyBefore) << "the first press changes his kit";
    EXPECT_EQ(page->kitOrder, 1);
}

}  // namespace

namespace {

// Builds the end of a season without playing it: the round is set past the last league round and
// both cups are removed.
TEST_F(TableScreen, WithLeagueAndCupsOverThePageShowsTheSeasonsEndAndStartsNothing) {
    K4RGlobalStatusVO& c = newCareer();
    c.round = sim().totalLeagueRounds() + 1;
    c.leagueCupStatus.reset();
    c.nationalCupStatus.reset();
    // Marked as shown so that no result screen opens over the page.
    c.shownLeagueResult = c.shownContractResult = true;
    enterHub();
    ASSERT_TRUE(sim().isLeagueAndCupEnd());
    auto* page = find<NextMatchView>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->endView->activeSelf());
    EXPECT_FALSE(page->noramlView->activeSelf());
    // Entering the hub may have recorded a scene load of its own, so the list is emptied before
    // the page is used.
    loads.clear();
    // The handlers are called directly, since the view with the buttons is hidden. Each has to
    // notice by itself that there is no fixture.
    page->onNextMatch();
    page->onTable();
    page->onChangeKit();
    world->runFrames(3);
    EXPECT_TRUE(loads.empty()) << "no match without a fixture";
    EXPECT_EQ(find<TableView>(), nullptr);
    EXPECT_EQ(K4RLeagueMatch::instance(), nullptr);
}

}  // namespace
