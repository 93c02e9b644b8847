// The hub as the game loads it: the first page by the last kick's mode, taps and swipes between pages, and
// the start-up pop-ups over the real career file.
#include <gtest/gtest.h>

#include "career/GMTTimer.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "core/KickSession.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "support/AssetsWithout.h"
#include "ui/career/ContractResultView.h"
#include "ui/career/CupResultView.h"
#include "ui/career/LeagueResultView.h"
#include "ui/framework/Alert.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/HubTabRules.h"
#include "ui/hub/MainView.h"
#include "ui/hub/TempSettingView.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/PlayerLevelView.h"

namespace {

// Counts all messages, since two may stand together; a search for one object could not tell one
// from two.
int alertsUp(engine::World& w) {
    return static_cast<int>(w.findObjectsOfType<Alert>().size());
}

TEST_F(HubSceneTest, OpensOnThePageOfTheLastKickSessionsMode) {
    // The third field is the mode the hub must leave behind. Only the tutorial changes, to LEAGUE;
    // the others keep their mode, so the hub can still tell what was played last.
    struct Case {
        KickGameMode mode;
        const char* page;
        KickGameMode after;
    };
    const Case cases[] = {{KickGameMode::LEAGUE, "NextMatchView", KickGameMode::LEAGUE},
                          {KickGameMode::TUTO, "NextMatchView", KickGameMode::LEAGUE},
                          {KickGameMode::COIN_KICK, "ChallengeView", KickGameMode::COIN_KICK},
                          {KickGameMode::EVENTS, "ChallengeView", KickGameMode::EVENTS},
                          {KickGameMode::TRAINING, "PlayerPage", KickGameMode::TRAINING},
                          {KickGameMode::REPLAY, "MorePage", KickGameMode::REPLAY}};
    newCareer();
    for (const Case& c : cases) {
        // Set before each entry, as the hub picks its first page from it.
        KickSession::mode = c.mode;
        enterHub();
        ASSERT_NE(tabs(), nullptr);
        EXPECT_TRUE(pageShown(c.page)) << c.page;
        EXPECT_EQ(KickSession::mode, c.after) << c.page;
        int shownPages = 0;
        // Adds 1 for each page that is active and 0 for an empty slot. The sum must be one, which
        // catches a former page left on beside the right one.
        for (const auto& v : tabs()->views)
            shownPages += v && v->activeSelf();
        EXPECT_EQ(shownPages, 1) << c.page;
    }
}

TEST_F(HubSceneTest, LeavingTheChallengePageEndsTheChallengeMode) {
    newCareer();
    KickSession::mode = KickGameMode::DART_KICK;
    enterHub();
    // No tab has index -1, so the check below also proves that the listener was called.
    int changedTo = -1;
    K4RGlobalSession::instance()->onTabChange.add([&](int t) { changedTo = t; });
    driver->click("LeagueMainView/tabBar/tab2");
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::NEXT_MATCH);
    EXPECT_EQ(changedTo, HubTabRules::NEXT_MATCH);
    // The mode falls back to LEAGUE with the change of tab, so the next hub entry would not open
    // on the challenge page again.
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
    // A second tap within 0.2 s lands on nothing.
    driver->click("LeagueMainView/tabBar/tab4");
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::NEXT_MATCH);
    // Just past the 0.2 s during which a further change of tab is ignored, so the same tap now
    // works.
    seconds(0.25f);
    driver->click("LeagueMainView/tabBar/tab4");
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::MORE);
    seconds(1);
    EXPECT_FALSE(pageShown("NextMatchView")) << "the old page is put away when its slide ends";
}

TEST_F(HubSceneTest, AQuickSwipeMovesOneTabAndStopsAtTheEnds) {
    newCareer();
    enterHub();
    // The middle of the screen, so a drag of 400 either way stays well inside it.
    const engine::Vector2 mid{960, 540};
    // Five frames are about 0.08 s at the pace where 30 frames make half a second, so this counts
    // as quick. It leads from the next match to the player page, and the next one that counts
    // leads on to the shop.
    driver->drag(mid, mid + engine::Vector2{400, 0}, 5);  // finger to the right: the page on the left
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::PLAYER);
    driver->drag(mid, mid + engine::Vector2{-400, 0}, 3);  // within 0.2 s of the last: ignored
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::PLAYER);
    seconds(0.3f);
    driver->drag(mid, mid + engine::Vector2{400, 0}, 5);
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::SHOP);
    seconds(0.3f);
    driver->drag(mid, mid + engine::Vector2{400, 0}, 5);
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::SHOP) << "no page left of the first";
    seconds(0.3f);
    // This and the short drag go left, where a page does exist beyond the shop. What stops them is
    // their speed and their length, not the end of the row.
    driver->drag(mid, mid + engine::Vector2{-400, 0}, 30);  // slow: half a second
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::SHOP);
    driver->drag(mid, mid + engine::Vector2{-100, 0}, 3);  // short
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::SHOP);
}

TEST_F(HubSceneTest, NoSwipeWhileAMessageIsUp) {
    K4RGlobalStatusVO& c = newCareer();
    // No energy makes the free refill message come up over the hub.
    c.energy = 0;
    enterHub();
    ASSERT_EQ(alertsUp(*world), 1);
    // Called directly instead of dragging on the screen. A real drag could be caught by the
    // message itself, while this shows that the slide view refuses on its own.
    find<DragToSlideView>()->onDrag({1, 0, 0});
    EXPECT_EQ(tabs()->currentTab(), HubTabRules::NEXT_MATCH);
}

TEST_F(HubSceneTest, TheFreeRefillIsPaidAndSavedOnConfirm) {
    K4RGlobalStatusVO& c = newCareer();
    c.energy = 0;
    enterHub();
    ASSERT_EQ(alertsUp(*world), 1);
    Alert* alert = world->findObjectOfType<Alert>();
    // Nothing is marked or given while the message merely stands there, so ending the app now
    // would not cost the player the refill.
    EXPECT_FALSE(K4RGlobalCookie::getData("NEW_DATA1")->freeRefillEnergy);
    alert->onOk();
    EXPECT_EQ(K4REnergyControler::currentEnergy(), K4REnergyControler::TOTAL_ENERGY());
    const auto onDisk = K4RGlobalCookie::getData("NEW_DATA1");
    EXPECT_TRUE(onDisk->freeRefillEnergy);
    // The flag and the energy have to be in the same save: the flag alone would use up the refill
    // without giving it.
    EXPECT_EQ(onDisk->energy, K4REnergyControler::TOTAL_ENERGY());
    // Energy gone again: the refill is not given twice.
    career().energy = 0;
    enterHub();
    EXPECT_EQ(alertsUp(*world), 0);
}

TEST_F(HubSceneTest, TransferHintAndFreeGemsMayStandTogether) {
    K4RGlobalStatusVO& c = newCareer();
    // Round 6 with an open offer is due both the hint and the gems. At round 5 only the hint would
    // come, as the start queue's cases show.
    c.round = 6;
    c.offerList = {K4ROfferVO{31, c.playedTotalLeagueMatchs}};
    c.offerList.front().totalRounds = 5;
    // Copied now, because confirming the message changes the career's gems.
    const int gems = c.gem;
    enterHub();
    EXPECT_EQ(alertsUp(*world), 2);
    // The flag is set in memory as soon as the hint shows, while the file gets it only later, so
    // the two are checked separately.
    EXPECT_TRUE(career().shownTransferWindowHint);
    EXPECT_FALSE(K4RGlobalCookie::getData("NEW_DATA1")->shownTransferWindowHint)
        << "saved with the next save";
    // Both messages are confirmed, whichever comes first in the list. Only the gems need a save of
    // their own, and that save takes the hint's flag along.
    for (Alert* a : world->findObjectsOfType<Alert>())
        a->onOk();
    const auto onDisk = K4RGlobalCookie::getData("NEW_DATA1");
    EXPECT_TRUE(onDisk->givenFreeGems);
    EXPECT_EQ(onDisk->gem, gems + LeagueMainView::FREE_GEMS);
    EXPECT_TRUE(onDisk->shownTransferWindowHint);
}

TEST_F(HubSceneTest, SeasonEndResultsRunOneAfterAnotherThenTheRest) {
    K4RGlobalStatusVO& c = newCareer();
    // One round past the last, so the league is over and its result is due.
    c.round = sim().totalLeagueRounds() + 1;
    // Also leaves a refill waiting, which may only come after the results; the last check uses it
    // to see that the queue went on.
    c.energy = 0;
    // The refill interval starts now: the clock gives no energy back while the results are up.
    c.energyBeginTime = GMTTimer::nowLocalSeconds();
    enterHub();
    int screens = 0;
    // Each turn answers whichever result is up and the loop ends when none is. The limit of six
    // keeps a screen that would not close from holding the test forever.
    for (bool up = true; up && screens < 6; ++screens) {
        if (find<LeagueResultView>()) {
            driver->click("LeagueResultView/Panel/continueBtn");
        } else if (find<CupResultView>()) {
            driver->click("CupResultView/Panel/continueBtn");
            // The level page comes up only after this delay, so looking for it sooner would miss
            // it and leave it standing over the next result.
            seconds(CupResultView::LEVEL_DELAY + 0.1f);
            // The level page need not appear for every cup, so none being there is fine.
            if (PlayerLevelView* level = find<PlayerLevelView>()) level->close();
            seconds(1.5f);
        } else if (find<ContractResultView>()) {
            driver->click("ContractResultView/Panel/continueBtn");
        } else {
            up = false;
        }
        // Gives the closed screen time to go and the next one time to open before the loop looks
        // again.
        world->runFrames(2);
    }
    const auto onDisk = K4RGlobalCookie::getData("NEW_DATA1");
    EXPECT_TRUE(onDisk->shownLeagueResult);
    // The contract result is due only once league and cups are all over, so the flag is compared
    // with that state and not with a fixed true.
    EXPECT_EQ(onDisk->shownContractResult, sim().isLeagueAndCupEnd());
    EXPECT_TRUE(find<LeagueMainView>()->gameObject()->activeSelf()) << "the hub shows again";
    EXPECT_EQ(alertsUp(*world), 1) << "the queue goes on to the refill";
}

}  // namespace

namespace {

TEST_F(HubSceneTest, ASeasonEndResultThatCannotOpenShowsTheHubAgain) {
    // Kept in a named variable so that the layout stays absent while the hub is entered and the
    // result screen tries to load.
    const AssetsWithout assets({"ui/league/LeagueResultView.xml"});
    K4RGlobalStatusVO& c = newCareer();
    c.round = sim().totalLeagueRounds() + 1;
    enterHub();
    EXPECT_EQ(find<LeagueResultView>(), nullptr);
    // The hub steps aside for a result, so a result that fails to open must bring it back, or the
    // player would be left without a screen.
    EXPECT_NE(world->find("LeagueMainView"), nullptr) << "the hub shows again";
    EXPECT_TRUE(logged(errors_, "league result screen could not open"));
}

TEST_F(HubSceneTest, ATrainingRunsExperienceNoFootTookIsOfferedAgain) {
    K4RGlobalStatusVO& c = newCareer();
    // Experience still waiting in the career brings the page up on entry; with 0 the second entry
    // must not show it.
    c.trainingExp = 40;
    enterHub();
    world->step();
    EXPECT_NE(find<ExpAddView>(), nullptr);
    career().trainingExp = 0;
    enterHub();
    world->step();
    EXPECT_EQ(find<ExpAddView>(), nullptr);
}

}  // namespace

namespace {

class HubDevPage : public HubSceneTest {
protected:
    void enterPage() {
        // The flag has to be set before the scene loads, since without it the page does not come
        // up at all.
        world->setDeveloperMode(true);
        world->loadScene("MainView");
        world->runFrames(2);
    }
};

TEST_F(HubDevPage, MakesATestCareerOnlyInAFreeSlot) {
    // There is no career at this point and the slot is free, so the page makes its own test career
    // there.
    enterPage();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(career().myClub, MainView::TEST_CLUB);
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(MainView::TEST_SLOT));
    EXPECT_NE(find<MainView>()->againstTxt->text().find(" vs "), std::string::npos);

    // A career of the player's own in that slot, not remembered: it stays as it is.
    sim().init(7, 10000, "Ada", MainView::TEST_SLOT);
    // Forgets both the remembered name and the loaded career, so the page starts with none and
    // comes upon a slot that is taken.
    K4RGlobalCookie::setLastUsedDataName("");
    K4RGlobalCookie::clearCurrentLeagueData();
    enterPage();
    // No career is loaded at all: the page neither overwrites the one in the slot nor plays on
    // with it.
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA2")->playerName, "Ada");
    EXPECT_TRUE(logged(errors_, "no test career"));
}

// The page opens under its cover; three presses in the top-left corner lift it, and its shortcuts answer.
TEST_F(HubDevPage, ThreeCornerPressesLiftItsCover) {
    enterPage();
    // The height of the screen grows upwards, so the top edge is at Screen::height() and this
    // point lies 20 in from both edges.
    const engine::Vector2 corner{20, static_cast<float>(engine::Screen::height()) - 20};
    // The cover takes this press, so the shortcut beneath must not react.
    driver->click("MainView/buttons/settingBtn");
    EXPECT_EQ(find<TempSettingView>(), nullptr);
    driver->click(corner);
    driver->click({900, 500});  // elsewhere: the count goes on
    driver->click(corner);
    // Two corner presses so far; the press elsewhere neither counts nor resets them, and the cover
    // is still on.
    EXPECT_NE(world->find("MainView/cover"), nullptr);
    driver->click(corner);
    EXPECT_EQ(world->find("MainView/cover"), nullptr);
    driver->click("MainView/buttons/settingBtn");
    EXPECT_NE(find<TempSettingView>(), nullptr);
}

TEST_F(HubDevPage, NeedsTheDeveloperFlag) {
    // Loaded directly and not through enterPage, which would switch developer mode on.
    world->loadScene("MainView");
    world->runFrames(2);
    EXPECT_EQ(find<MainView>(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
}

}  // namespace
