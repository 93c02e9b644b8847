// The fixtures and scorer screens over a real career: rows and their texts, the scroll to the next fixture, a
// cup's own lines, that opening the fixtures changes and saves nothing, and the scorers in table order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/K4RMatchResult.h"
#include "career/K4RScheduleVO.h"
#include "career/K4RUtil.h"
#include "career/SeasonBooking.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/career/FixtureRender.h"
#include "ui/career/FixtureView.h"
#include "ui/career/ScorerRender.h"
#include "ui/career/ScorerView.h"
#include "ui/framework/FlashText.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// Opens the fixtures screen over careers at different points of a season and checks its rows
// against the schedule. Matches are simulated through SeasonBooking before the screen opens, so
// the rows are built from results already booked. Expected lines come from K4RUtil's schedule,
// shown rows from a search of the world, and the raw slot bytes are compared before and after to
// prove that viewing does not save. A second fixture further down treats the scorer board in the
// same way, against the sorted league table.
class FixtureScreen : public HubSceneTest {
protected:
    // Searches the whole world, not one view, so a screen must be closed before the next one's
    // rows are read. Inactive rows are left out.
    std::vector<FixtureRender*> rows() const {
        std::vector<FixtureRender*> out;
        for (FixtureRender* r : world->findObjectsOfType<FixtureRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        return out;
    }
    // Compares the record as raw bytes, so a change in any field shows. A missing record gives an
    // empty vector, and two of those would compare equal, which is why the first test asserts that
    // its snapshot is not empty.
    static std::vector<std::uint8_t> slotBytes() {
        return K4RGlobalCookie::retrive(K4RGlobalCookie::current_data_name())
            .value_or(std::vector<std::uint8_t>{});
    }
    // A cupID of 0 means no filter: league and cup lines are both returned. Any other id keeps
    // that cup's lines alone. Lines without canShow are dropped in either case.
    static std::vector<K4RScheduleVO> shownLines(int cupID) {
        std::vector<K4RScheduleVO> out;
        for (const K4RScheduleVO& l : K4RUtil::getTotalSchedule())
            if (l.canShow && (cupID == 0 || l.cupID == cupID)) out.push_back(l);
        return out;
    }
};

TEST_F(FixtureScreen, TheWholeSeasonScrollsToTheNextFixtureAndSavesNothing) {
    newCareer();
    enterHub();
    // Taken after the hub has been entered, so whatever entering it writes is already in the
    // snapshot.
    const std::vector<std::uint8_t> before = slotBytes();
    ASSERT_FALSE(before.empty());
    driver->click("LeagueMainView/pages/NextMatchView/noramlView/fixtureBtn");
    world->runFrames(3);
    FixtureView* view = find<FixtureView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rowCount(), static_cast<int>(shownLines(0).size()));
    ASSERT_NE(view->selected(), nullptr);
    auto* next = view->selected()->getComponent<FixtureRender>();
    EXPECT_FALSE(next->dataAs<K4RScheduleVO>()->isDone);
    EXPECT_TRUE(next->gameObject()->getComponent<FlashText>()->enabled()) << "the next fixture blinks";
    // The selected row is known to blink, so a total of exactly 1 proves that no other row does.
    int blinking = 0;
    for (FixtureRender* r : rows())
        blinking += r->gameObject()->getComponent<FlashText>()->enabled();
    EXPECT_EQ(blinking, 1);
    EXPECT_EQ(next->resTxt->text(), "") << "not played yet";
    EXPECT_EQ(slotBytes(), before) << "opening the fixtures writes nothing";
    // Equal bytes in the slot would not reveal a change still waiting to be saved, so the pending
    // state is checked as well.
    EXPECT_FALSE(K4RGlobalCookie::hasUnsavedChanges());
    view->onClose();
    world->step();
    EXPECT_EQ(find<FixtureView>(), nullptr);
    EXPECT_EQ(slotBytes(), before);
}

TEST_F(FixtureScreen, PlayedRowsShowTheirResultInItsColour) {
    newCareer();
    struct Case {
        int result;
        const char* key;
    };
    // The order matters: the matches are simulated in this sequence, and the first, second and
    // third finished rows are matched against it.
    const std::vector<Case> cases = {
        {K4RMatchResult::WIN, "win"}, {K4RMatchResult::DRAW, "draw"}, {K4RMatchResult::LOSE, "lose"}};
    for (const Case& c : cases)
        ASSERT_TRUE(SeasonBooking::simNextMatch(c.result, false));
    enterHub();
    FixtureView::create(nullptr, 0);
    world->runFrames(3);
    const std::vector<FixtureRender*> shown = rows();
    std::size_t played = 0;
    for (FixtureRender* r : shown) {
        const K4RScheduleVO* line = r->dataAs<K4RScheduleVO>();
        if (!line->isDone) continue;
        // Guards the index below and fails if more than three finished rows are shown; the count
        // after the loop catches too few.
        ASSERT_LT(played, cases.size());
        const Case& c = cases[played++];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(line->result, c.result);
        EXPECT_EQ(r->resTxt->text(), LM::toUpper(LM::getText(c.key)));
        // The expected colour is read from the row's own fields, so changing the palette does not
        // break the test.
        const engine::Color colour = c.result == K4RMatchResult::WIN    ? r->winColor
                                     : c.result == K4RMatchResult::DRAW ? r->drawColor
                                                                        : r->loseColor;
        EXPECT_EQ(r->resTxt->color, colour);
        EXPECT_FALSE(r->nameTxt->text().empty());
        EXPECT_FALSE(r->vsTxt->text().empty());
    }
    EXPECT_EQ(played, cases.size());
    // With three matches played, the selection must have moved on to a line that is not done.
    ASSERT_NE(find<FixtureView>()->selected(), nullptr);
    EXPECT_FALSE(
        find<FixtureView>()->selected()->getComponent<FixtureRender>()->dataAs<K4RScheduleVO>()->isDone);
}

// Results and titles are upper-cased by the reader's language, Cyrillic, Turkish and German letters too.
TEST_F(FixtureScreen, ResultsAndTitlesAreInUpperCaseOfTheLanguage) {
    newCareer();
    ASSERT_TRUE(SeasonBooking::simNextMatch(K4RMatchResult::WIN, false));
    ASSERT_TRUE(SeasonBooking::simNextMatch(K4RMatchResult::DRAW, false));
    enterHub();
    struct Case {
        int lang;
        const char* win;
        const char* draw;
        const char* scorers;
    };
    for (const Case& c :
         {Case{7, "ПОБЕДА", "НИЧЬЯ", "БОМБАРДИРЫ"}, Case{12, "GALİBİYET", "BERABERLİK", "GOL KRALLIĞI"},
          Case{8, "SIEG", "REMIS", "TORJÄGER"}}) {
        // Set before either screen is created, so both build their texts in this language.
        LM::setCURRENT_LANG(c.lang);
        FixtureView* fixtures = FixtureView::create(nullptr, 0);
        world->runFrames(3);
        std::vector<std::string> results;
        for (FixtureRender* r : rows())
            if (r->dataAs<K4RScheduleVO>()->isDone) results.push_back(r->resTxt->text());
        EXPECT_EQ(results, (std::vector<std::string>{c.win, c.draw})) << LM::currentLangName();
        fixtures->onClose();
        ScorerView* scorers = ScorerView::create(0, nullptr);
        world->runFrames(3);
        // rfind with position 0 tests for a prefix, so the title may carry more text after the
        // word.
        EXPECT_EQ(scorers->nameTxt->text().rfind(c.scorers, 0), 0u) << scorers->nameTxt->text();
        scorers->onClose();
        world->step();
    }
    // The language is held by LM, not by the fixture. The checks in the loop do not end the test
    // when they fail, so this line is still reached.
    LM::reset();
}

TEST_F(FixtureScreen, AfterTheLastFixtureNothingBlinks) {
    newCareer();
    // The call in the condition does the work: it plays a match and returns false when it cannot
    // play another. The limit of 200 ends the loop even if that never happens.
    for (int i = 0; i < 200 && SeasonBooking::simNextMatch(K4RMatchResult::WIN, false); ++i) {
    }
    // Not through the hub: its queue would show the season's results and save them.
    K4RGlobalCookie::saveCurrentLeague();
    // Taken after the explicit save, so the comparison at the end covers the opening of the screen
    // alone.
    const std::vector<std::uint8_t> before = slotBytes();
    FixtureView::create(nullptr, 0);
    world->runFrames(3);
    EXPECT_EQ(find<FixtureView>()->selected(), nullptr);
    for (FixtureRender* r : rows())
        EXPECT_FALSE(r->gameObject()->getComponent<FlashText>()->enabled());
    EXPECT_EQ(slotBytes(), before);
}

// Takes the first shown line that belongs to a cup, checks that cup and returns. The code after
// the loop runs when the schedule shows no cup line.
TEST_F(FixtureScreen, ACupScreenListsThatCupsLinesOnlyAndNeverScrolls) {
    newCareer();
    enterHub();
    for (const K4RScheduleVO& l : shownLines(0)) {
        if (l.cupID == 0) continue;
        FixtureView* view = FixtureView::create(nullptr, l.cupID);
        world->runFrames(3);
        EXPECT_EQ(view->rowCount(), static_cast<int>(shownLines(l.cupID).size()));
        for (FixtureRender* r : rows())
            EXPECT_EQ(r->dataAs<K4RScheduleVO>()->cupID, l.cupID);
        EXPECT_EQ(view->selected(), nullptr);
        view->onClose();
        world->step();
        return;
    }
    // No cup in the first season: an unknown cup lists nothing.
    FixtureView* view = FixtureView::create(nullptr, 999999);
    world->runFrames(3);
    EXPECT_EQ(view->rowCount(), 0);
    EXPECT_EQ(view->selected(), nullptr);
}

}  // namespace

namespace {

class ScorerScreen : public HubSceneTest {
protected:
    // The board test compares these rows with the table position by position, so the order in
    // which the search finds them matters.
    std::vector<ScorerRender*> rows() const {
        std::vector<ScorerRender*> out;
        for (ScorerRender* r : world->findObjectsOfType<ScorerRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        return out;
    }
};

TEST_F(ScorerScreen, TheLeagueBoardKeepsTheTableOrderNotTheGoals) {
    newCareer();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(SeasonBooking::simNextMatch(K4RMatchResult::WIN, false));
    enterHub();
    // The expected order comes from the same sorted table that ranks the league, not from a sort
    // by goals.
    const K4RUtil::Table table = K4RUtil::getSortedTeams(career().leagueIndex);
    ScorerView* view = ScorerView::create(0, nullptr);
    world->runFrames(3);
    ASSERT_EQ(view->rowCount(), static_cast<int>(table.size()));
    std::vector<int> shown;
    int mine = 0;
    for (ScorerRender* r : rows()) {
        const K4RTeamStatusVO* row = r->dataAs<K4RTeamStatusVO>();
        shown.push_back(row->teamID);
        EXPECT_EQ(r->goalsTxt->text(), std::to_string(row->goals));
        // renderOrder counts from 0 and the printed place from 1, so the top row shows "1".
        EXPECT_EQ(r->orderTxt->text(), std::to_string(r->renderOrder + 1));
        const bool isMine = row->teamID == career().myClub;
        mine += isMine;
        // Checked for every row: the player's club must have the highlight colour and the other
        // clubs must not. The count of mine below then proves that the club was on the board
        // exactly once.
        EXPECT_EQ(r->gameObject()->getComponent<engine::Image>()->color == ScorerRender::MY_ROW, isMine);
    }
    std::vector<int> expected;
    for (const K4RTeamStatusVO& t : table)
        expected.push_back(t.teamID);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(mine, 1);
    EXPECT_NE(view->nameTxt->text().find(LM::toUpper(LM::getText("scorerBoard"))), std::string::npos);
    int calls = 0;
    // Set after creation, which was given no callback. onClose is then called twice before the
    // world steps, while the view still exists, and the callback must run once.
    view->onCloseCB = [&] { ++calls; };
    view->onClose();
    view->onClose();
    world->step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(find<ScorerView>(), nullptr);
}

TEST_F(ScorerScreen, ACupTheCareerDoesNotHaveShowsNoRows) {
    newCareer();
    enterHub();
    // An id of 0 opens the league board, so an unknown cup must give an empty list and not fall
    // back to the league's rows.
    ScorerView* view = ScorerView::create(999999, nullptr);
    world->runFrames(3);
    EXPECT_EQ(view->rowCount(), 0);
}

}  // namespace
