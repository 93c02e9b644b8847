// The career history pages and the news page after a match.
#include <gtest/gtest.h>

#include "career/K4RHistoryCookie.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/career/HistoryView.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// A fresh record has neither chances nor matches, so both texts must answer for a zero divisor
// with a plain 0. Accuracy counts goals and assists together over chances.
TEST(HistoryTexts, AccuracyGoalsPerMatchAndCupPlacings) {
    K4RHistroyVO h;
    EXPECT_EQ(HistoryTexts::accuracy(h), "0%");
    EXPECT_EQ(HistoryTexts::goalsPerMatch(h), "0");
    h.goals = 2;
    h.assists = 1;
    h.chances = 7;  // 3 of 7: 42.8 cut to 42
    h.matches = 3;
    EXPECT_EQ(HistoryTexts::accuracy(h), "42%");
    // 2 goals in 3 matches is 0.666..., rounded up here, while the accuracy above is cut down: the
    // two texts do not share a rounding rule.
    EXPECT_EQ(HistoryTexts::goalsPerMatch(h), "0.67");
    // A place of 0 stands for no placing and gives N/A; a real place takes the language manager's
    // ordinal.
    EXPECT_EQ(HistoryTexts::cupOrder(0, true), "N/A");
    EXPECT_EQ(HistoryTexts::cupOrder(8, true), LM::getOrderStr(8, true));
}

class HistoryScreen : public HubSceneTest {};

TEST_F(HistoryScreen, AFirstSeasonHasOnlyItsRunningPage) {
    newCareer();
    enterHub();
    HistoryView* view = HistoryView::create();
    world->step();
    EXPECT_EQ(view->pageCount(), 1);
    EXPECT_FALSE(view->nextBtn->interactable());
    EXPECT_FALSE(view->prevBtn->interactable());
    // Called directly, past the disabled button, so the handler itself has to hold the index at 0.
    view->onNext();
    EXPECT_EQ(view->dex, 0);
    EXPECT_EQ(view->yearTxt->text(), std::to_string(career().startYear));
}

TEST_F(HistoryScreen, PagesOldestFirstWithTheirCups) {
    newCareer();
    K4RHistroyVO past;
    past.season = 0;
    past.leagueIndex = career().leagueIndex;
    past.cupRecords = {K4RCupHistoryVO{1, 0, 2, 1}};  // only a national cup: the first part, no placing
    K4RHistoryCookie::setHistory(0, {past});
    career().season = 1;
    enterHub();
    HistoryView* view = HistoryView::create();
    world->step();
    // One page for the stored season and one for the running season, with the oldest at index 0.
    ASSERT_EQ(view->pageCount(), 2);
    EXPECT_TRUE(view->nextBtn->interactable());
    EXPECT_TRUE(view->page->leagueCupPart->activeSelf());
    EXPECT_FALSE(view->page->nationCupPart->activeSelf());
    EXPECT_EQ(view->page->leagueCupOrderTxt->text(), "N/A");
    view->onNext();
    EXPECT_EQ(view->dex, 1);
    EXPECT_FALSE(view->nextBtn->interactable());
    EXPECT_TRUE(view->prevBtn->interactable());
}

TEST_F(HistoryScreen, NewsContinueWaitsThenCallsBackOnce) {
    newCareer();
    enterHub();
    // Both pages below count into this one variable, so it must read 1 after the first and 2 after
    // the second.
    int calls = 0;
    engine::Ref<NewsView> news = NewsView::create(
        "Ada scores again", [&] { ++calls; }, true);
    world->step();
    EXPECT_TRUE(news->championObj->activeSelf());
    EXPECT_FALSE(news->txt->enabled());
    EXPECT_EQ(news->championTxt->text(), "Ada scores again");
    seconds(0.6f);
    EXPECT_FALSE(news->continueBtn->enabled()) << "not in its first 0.7 s";
    seconds(0.2f);
    // 0.6 s and 0.2 s make 0.8 s, just past the wait.
    ASSERT_TRUE(news->continueBtn->enabled());
    driver->click("NewsView/Panel/continueBtn");
    EXPECT_FALSE(news) << "the page closed with its button";
    world->step();
    EXPECT_EQ(calls, 1);

    // Closed twice before the page is gone, it calls back once.
    engine::Ref<NewsView> again = NewsView::create(
        "Ada scores again", [&] { ++calls; }, false);
    world->step();
    // No step runs between the two calls, so the second one meets a page that is already closing.
    again->onClose();
    again->onClose();
    world->step();
    EXPECT_FALSE(again);
    EXPECT_EQ(calls, 2);
}

}  // namespace
