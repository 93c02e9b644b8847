// The event and free-kick menus: the play checks, the kit rule, the cells, the sections' progress slide,
// the event list pop-up and its countdown, over a real career with a drawn event ladder.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/KitAndSkinHelper.h"
#include "engine/ui/Button.h"
#include "ui/economy/ChallengeRules.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/EventMatchRender.h"
#include "ui/economy/EventMatchView.h"
#include "ui/economy/FreeKickMatchRender.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/match/PrepareMatchView.h"

namespace {

// Works up from plain rules to whole screens. The first tests hand facts to ChallengeRules and
// compare the answers, with no world or career behind them. The ChallengeMenus tests draw a ladder
// of five events, put a section or the list pop-up on screen, and then change the career, the
// event list or the fake clock directly. Such a change reaches a section only when it is shown
// again or its periodic check comes round, which is why reshow() or a run of frames comes before
// the checks on it.
TEST(ChallengeRules, PlayChecksInTheirOrder) {
    K4REventMatchVO m;
    m.costEnergy = 1;
    m.costCoin = 30;
    m.unlockStar = 6;
    using F = ChallengeRules::EventFacts;
    // The rows fail one check later each time, which pins the order as current, energy, stars,
    // coins, time left. The "no energy first" row also lacks stars and coins, yet it must lead to
    // the energy shop. With a cost of 30, 29 coins go to the coin shop and 30 reach the expiry
    // check.
    struct Case {
        const char* what;
        F facts;
        PlayStep step;
    };
    for (const Case& c : {Case{"not current", {false, 0, 0, 0, 0}, PlayStep::NOTHING},
                          Case{"no energy first", {true, 0, 0, 0, 0}, PlayStep::ENERGY_SHOP},
                          Case{"locked", {true, 1, 5, 0, 0}, PlayStep::NOTHING},
                          Case{"coins short", {true, 1, 6, 29, 0}, PlayStep::COIN_SHOP},
                          Case{"expired", {true, 1, 6, 30, 0}, PlayStep::EXPIRED},
                          Case{"play", {true, 1, 6, 30, 1}, PlayStep::PREPARE}})
        EXPECT_EQ(ChallengeRules::eventPlay(m, c.facts), c.step) << c.what;

    K4RFreeKickMatchVO f;
    f.costCoins = 45;
    using K = ChallengeRules::FreeKickFacts;
    // Free kicks have no star lock and no expiry. A finished ladder wins over everything else: the
    // first row is current and has energy and coins to spare, and still nothing happens. With a
    // cost of 45, 44 coins are short and exactly 45 are enough.
    struct FCase {
        const char* what;
        K facts;
        PlayStep step;
    };
    for (const FCase& c : {FCase{"all done", {true, true, 5, 99}, PlayStep::NOTHING},
                           FCase{"not current", {false, false, 5, 99}, PlayStep::NOTHING},
                           FCase{"no energy", {false, true, 0, 99}, PlayStep::ENERGY_SHOP},
                           FCase{"coins short", {false, true, 1, 44}, PlayStep::COIN_SHOP},
                           FCase{"play", {false, true, 1, 45}, PlayStep::PREPARE}})
        EXPECT_EQ(ChallengeRules::freeKickPlay(f, c.facts), c.step) << c.what;
}

TEST(ChallengeRules, TheOpponentsNeverWearTheOwnKit) {
    // The opponents keep their kit unless it equals the player's. On a clash they change to 18, or
    // to 16 when 18 is the kit that clashes, so the replacement can't clash again.
    for (auto [mine, theirs, want] : {std::tuple{18, 18, 16}, {16, 16, 18}, {5, 5, 18}, {3, 7, 7}})
        EXPECT_EQ(ChallengeRules::opponentKit(mine, theirs), want) << mine << " " << theirs;
    // A cost is drawn with a minus sign, but zero stays a bare "0" and not "-0".
    EXPECT_EQ(ChallengeRules::cost(1), "-1");
    EXPECT_EQ(ChallengeRules::cost(0), "0");
}

class ChallengeMenus : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        K4REventsManager::refreshEvents();
        // The titles below count out of five and one test takes events[4], so a draw of another
        // size must stop the test here.
        ASSERT_EQ(K4REventsManager::allEvents().size(), 5u);
    }
    // The frame after instantiating lets the section draw itself before a test reads its cells.
    EventsPartView* eventSection() {
        auto* s = EconomyLayouts::instantiate("ui/league/EventsPartView")->getComponent<EventsPartView>();
        frames();
        return s;
    }
    // The section leaves the page and comes back, as the hub's tabs do.
    void reshow(engine::Component* section) {
        // Toggling the object makes the section draw again from the current career and event list.
        // Tests that edit those directly need this, as the edit itself tells the section nothing.
        section->gameObject()->setActive(false);
        section->gameObject()->setActive(true);
        frames();
    }
};

TEST_F(ChallengeMenus, AnEventCellDrawsItsCostsAwardsLockAndPlayButton) {
    std::vector<K4REventMatchVO>& events = K4REventsManager::allEvents();
    EventsPartView* section = eventSection();
    EventMatchRender* now = section->nowRender.get();
    EXPECT_EQ(section->titleTxt->text(), LM::getText("eventMatch") + "(1/5)");
    EXPECT_EQ(now->costEnergyTxt->text(), "-1");
    EXPECT_EQ(now->costCoinTxt->text(), "-" + std::to_string(events[0].costCoin));
    EXPECT_EQ(now->awardStarPointsTxt->text(), "+" + std::to_string(events[0].awardStarPoints));
    // An award's text sits under a parent that is switched on or off as a whole, so the check is
    // on the parent and not on the text.
    EXPECT_TRUE(now->awardGemTxt->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(now->awardCoinTxt->transform()->parent()->gameObject()->activeSelf()) << "no coins awarded";
    EXPECT_TRUE(now->playBtn->gameObject()->activeSelf());
    EXPECT_TRUE(now->playBtn->interactable());
    EXPECT_FALSE(now->doneObj->activeSelf());

    // This is a copy, so raising its star limit leaves the drawn ladder as it was.
    K4REventMatchVO locked = events[4];
    locked.unlockStar = 11;  // more than any club has
    now->setData(locked);
    now->refreshView();
    ASSERT_TRUE(now->unlockStarObj->activeSelf());
    // Star limits are held in half stars: 11 is shown as 5.5.
    EXPECT_EQ(now->unlockStarObj->getComponentInChildren<engine::Text>()->text(),
              LM::getText("eventUnLock", {5.5}));
    // The first event is still the one to be won, so a cell showing the fifth can't be played,
    // whatever its lock says.
    EXPECT_FALSE(now->playBtn->interactable()) << "not the current match";
}

TEST_F(ChallengeMenus, TheSectionSlidesOnceAfterAWinAndShowsTheLastMatchDoneWhenAllAre) {
    EventsPartView* section = eventSection();
    // With no earlier draw to compare with, there is no progress to show, so the previous cell
    // stays hidden and the slide effect is off.
    EXPECT_FALSE(section->preRender->gameObject()->activeSelf()) << "no slide on the first draw of the run";
    EXPECT_FALSE(section->nowS->enabled());

    std::vector<K4REventMatchVO>& events = K4REventsManager::allEvents();
    events[0].done = true;  // as the end-of-match handler books it
    reshow(section);
    EXPECT_EQ(section->titleTxt->text(), LM::getText("eventMatch") + "(2/5)");
    EXPECT_TRUE(section->preRender->gameObject()->activeSelf());
    EXPECT_TRUE(section->nowS->enabled());
    EXPECT_TRUE(section->preS->enabled());
    // The cell sliding out shows the match just won, while the title has already moved on to the
    // second.
    EXPECT_EQ(section->preRender->match()->level, events[0].level);

    // The ladder stands where it stood at the last draw, so a newly built section must not play
    // the same slide again.
    world.destroy(section->gameObject());  // the hub is entered again: no slide
    frames();
    EventsPartView* again = eventSection();
    EXPECT_FALSE(again->preRender->gameObject()->activeSelf());

    for (K4REventMatchVO& e : events)
        e.done = true;
    reshow(again);
    // The number in the title stops at the ladder's size: with five of five won it reads 5/5, not
    // 6/5, and the cell stays on the last match with its done mark in place of the play button.
    EXPECT_EQ(again->titleTxt->text(), LM::getText("eventMatch") + "(5/5)");
    EXPECT_TRUE(again->nowRender->doneObj->activeSelf());
    EXPECT_FALSE(again->nowRender->playBtn->gameObject()->activeSelf());
}

TEST_F(ChallengeMenus, TheCountdownRunningOutDrawsNewMatchesWhileTheSectionIsShown) {
    EventsPartView* section = eventSection();
    K4REventsManager::allEvents()[0].done = true;
    reshow(section);
    // One second past the end of the list's countdown. The test never asks the manager for a new
    // draw, so the section's own check during the following frames has to notice it.
    platform::Clock::setFake(kTestNow + 43200 + 1);
    frames(31);
    EXPECT_FALSE(K4REventsManager::allEvents()[0].done) << "a new ladder";
    EXPECT_EQ(section->titleTxt->text(), LM::getText("eventMatch") + "(1/5)");
    // rfind with position 0 tests for a prefix: the label must begin with the translated words,
    // whatever time follows them.
    EXPECT_EQ(section->refreshTxt->text().rfind(LM::getText("refreshevents"), 0), 0u);
}

// The label reads as the event list writes it, second by second, in the language of the moment it is shown.
TEST_F(ChallengeMenus, TheRefreshLabelCountsDownBySecondsInTheLanguageItIsShownIn) {
    EventsPartView* section = eventSection();
    auto left = [] { return K4REventsManager::leftRefreshTime(); };
    // The label is updated once in COUNT_EVERY frames, so each change of the clock is followed by
    // that many frames. Going from 100.2 to 100.7 keeps the same whole second, and 101.2 crosses
    // into the next.
    platform::Clock::setFake(kTestNow + 100.2);
    frames(EventsPartView::COUNT_EVERY);
    EXPECT_EQ(section->refreshTxt->text(), eventRefreshText(left()));
    platform::Clock::setFake(kTestNow + 100.7);  // the same whole seconds left
    frames(EventsPartView::COUNT_EVERY);
    EXPECT_EQ(section->refreshTxt->text(), eventRefreshText(left()));
    platform::Clock::setFake(kTestNow + 101.2);
    frames(EventsPartView::COUNT_EVERY);
    EXPECT_EQ(section->refreshTxt->text(), eventRefreshText(left()));
    // One second more is what the label read before the last step, so this fails if the text was
    // left standing.
    EXPECT_NE(section->refreshTxt->text(), eventRefreshText(left() + 1));

    // The clock doesn't move here, so the seconds left are unchanged. A label rewritten only when
    // the seconds change would keep the old language.
    LM::setCURRENT_LANG(3);
    reshow(section);
    frames(EventsPartView::COUNT_EVERY);
    EXPECT_EQ(section->refreshTxt->text(), eventRefreshText(left()));
    EXPECT_EQ(section->refreshTxt->text().rfind(LM::getText("refreshevents"), 0), 0u);
}

TEST_F(ChallengeMenus, PlayingTheCurrentMatchSetsTheKitsAndOpensThePreparation) {
    EventsPartView* section = eventSection();
    career().coin = 1000;
    section->nowRender->onPlay();
    frames();
    EXPECT_NE(find("PrepareMatchView"), nullptr);
    const K4REventMatchVO& m = *section->nowRender->match();
    EXPECT_NE(KitAndSkinHelper::tempEnemeyKit, KitAndSkinHelper::tempMyKit);
    // The match handed to the preparation must still be found in the list, since the kick-off
    // depends on that.
    EXPECT_TRUE(ChallengeRules::stillListed(m));
    EXPECT_EQ(saved().coin, 1000) << "the preparation spends, not the cell";

    // Only the career in memory is emptied. The energy check comes before the others, so the same
    // cell now opens the energy shop.
    career().energy = 0;
    section->nowRender->onPlay();
    frames();
    ASSERT_EQ(QuickShopView::list.size(), 1u);
    EXPECT_EQ(QuickShopView::list.front()->type, ShopViewShowEnum::ENERGY);
}

// The list can be redrawn while the preparation is open: a kick-off on a match no longer listed tells so
// and spends nothing, so a win is never booked to another match.
TEST_F(ChallengeMenus, KickOffOnAMatchRedrawnAwaySpendsNothing) {
    EventsPartView* section = eventSection();
    section->nowRender->onPlay();
    frames();
    engine::GameObject* screen = find("PrepareMatchView");
    ASSERT_NE(screen, nullptr);
    const int energy = career().energy;
    // A done entry no longer counts as listed, so marking them all has the same effect on the open
    // preparation as a new draw.
    for (auto& e : K4REventsManager::allEvents())
        e.done = true;  // won or redrawn meanwhile
    screen->getComponent<PrepareMatchView>()->onKick();
    // Gives a kick-off that went through by mistake time to spend something before the balances
    // are read.
    runFor(1.5f);
    EXPECT_NE(Alert::instance(), nullptr);
    // Energy is compared in the slot file and in memory, because a wrong spend could show in
    // either one.
    EXPECT_EQ(saved().energy, energy);
    EXPECT_EQ(career().energy, energy);
    EXPECT_EQ(saved().coin, 1000);
}

TEST_F(ChallengeMenus, AnExpiredListIsToldAndRedrawnAndAStaleMatchIsNoLongerListed) {
    EventMatchView::create();
    frames(2);
    const K4REventMatchVO old = K4REventsManager::allEvents()[0];
    platform::Clock::setFake(kTestNow + 43200 + 1);
    auto* list = find("EventMatchView/Panel/events")->getComponent<SimpleVList>();
    auto* cell = list->getRender(0)->getComponent<EventMatchRender>();
    // Called on the cell directly. Energy, stars and coins suffice here, so the expiry check is
    // the one that answers and no shop opens.
    cell->onPlay();
    frames();
    EXPECT_EQ(alertText(), LM::getText("eventExpire"));
    EXPECT_TRUE(QuickShopView::list.empty());
    Alert::instance()->onOk();
    frames(2);
    EXPECT_GT(K4REventsManager::leftRefreshTime(), 0) << "the OK redrew the list with new matches";

    K4REventMatchVO gone = old;
    // Sets the copy apart from the current list without relying on what the new draw happened to
    // produce.
    gone.enemeyTeam = -1;
    EXPECT_FALSE(ChallengeRules::stillListed(gone)) << "a match of an earlier draw";
    K4REventMatchVO current = K4REventsManager::allEvents()[0];
    EXPECT_TRUE(ChallengeRules::stillListed(current));
    // current is a copy taken earlier, so its own done flag stays false. The answer has to come
    // from the entry in the list.
    K4REventsManager::allEvents()[0].done = true;
    EXPECT_FALSE(ChallengeRules::stillListed(current)) << "won already";
}

TEST_F(ChallengeMenus, TheFreeKickLadderFromItsFirstLevelToItsLast) {
    // Levels count from 0 and names from 1, so level 3 reads "4/20", while level 20, past the
    // last, still reads "20/20". With the career at 5, level 3 is done and level 7 is visible but
    // can't be pressed. In the last row the button is hidden, so its being interactable has no
    // effect.
    struct Case {
        int current, level;
        std::string name;
        bool play, interactable, done, allDone;
    };
    auto* section =
        EconomyLayouts::instantiate("ui/league/FreeKickMatchPart")->getComponent<FreeKickMatchPart>();
    frames();
    EXPECT_EQ(section->titleTxt->text(), LM::getText("freeKickMaster"));
    for (const Case& c :
         {Case{0, 0, "1/20", true, true, false, false}, Case{5, 3, "4/20", false, false, true, false},
          Case{5, 7, "8/20", true, false, false, false}, Case{20, 20, "20/20", false, true, true, true}}) {
        SCOPED_TRACE(c.name);
        career().freeKickLevel = c.current;
        FreeKickMatchRender* cell = section->nowRender.get();
        cell->setData(K4RFreeKickMatchManager::getMatchVO(c.level));
        cell->refreshView();
        EXPECT_EQ(cell->nameTxt->text(), c.name);
        EXPECT_EQ(cell->playBtn->gameObject()->activeSelf(), c.play);
        EXPECT_EQ(cell->playBtn->interactable(), c.interactable);
        EXPECT_EQ(cell->doneObj->activeSelf(), c.done);
        EXPECT_EQ(cell->allDoneObj->activeSelf(), c.allDone);
    }
    // The loop above changed only the cell, so the section's last draw is still the one from
    // before it. The slide starts from level 2, the one just below the current level 3, and not
    // from the level last drawn.
    career().freeKickLevel = 3;
    reshow(section);
    EXPECT_TRUE(section->preRender->gameObject()->activeSelf()) << "from level 1 to 4 since the last draw";
    EXPECT_EQ(section->preRender->match()->level, 2);
}

}  // namespace
