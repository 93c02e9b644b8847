// The economy's sections in the hub's pages, reached as the player reaches them: by the tab the last kick
// opens on and by clicks on the real hub scene.
#include <gtest/gtest.h>

#include <string>

#include "career/K4REnergyControler.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemConfProxy.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/economy/ArcadeView.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/EnergyRender.h"
#include "ui/economy/EventMatchView.h"
#include "ui/economy/ShopView.h"
#include "ui/economy/ShowWhenHaveNewTalent.h"
#include "ui/economy/TalentsView.h"
#include "ui/economy/TrainingView.h"
#include "ui/framework/Alert.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/MainBaseView.h"

namespace {

// The common path of the hub's pages. The trailing slash is part of it, so page names are appended
// directly.
const std::string PAGES = "LeagueMainView/pages/";

// Reads the current career's slot file anew, so a check sees what was saved and not what is only
// in memory. A file that can't be read gives a default career, which makes the comparison fail
// instead of crashing the test.
K4RGlobalStatusVO onDisk() {
    return K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name()).value_or(K4RGlobalStatusVO{});
}

// A missing part and one hidden through any of its parents both count as not shown.
bool shown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeInHierarchy();
}

TEST_F(HubSceneTest, TheShopPageIsTheWholeShop) {
    newCareer();
    enterHub();
    driver->click("LeagueMainView/tabBar/tab0");
    // Gives the page time to slide in before it is checked.
    world->runFrames(30);
    ASSERT_TRUE(pageShown("ShopPage"));
    engine::GameObject* shopObject = world->find(PAGES + "ShopPage/ShopView");
    ASSERT_NE(shopObject, nullptr);
    ShopView* shop = shopObject->getComponent<ShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
    // Takes the addresses of the four members, so that the loop checks the shop's own references
    // without copying them.
    for (const auto* part : {&shop->coinPart, &shop->itemPart, &shop->energyPart, &shop->gemPart})
        EXPECT_TRUE(shown(*part));
}

// Coins spent on the shop page reach the slot file at once.
TEST_F(HubSceneTest, TheShopPageSellsEnergyAndItemsForCoins) {
    K4RGlobalStatusVO& c = newCareer();
    // The career is prepared before the hub is entered, because the hub reads it on entry.
    c.coin = 1000;
    c.energy = 4;
    c.energyBeginTime = kTestNow;  // no point has grown back since
    enterHub();
    K4REnergyControler::init();
    driver->click("LeagueMainView/tabBar/tab0");
    seconds(1);
    const std::string shop = PAGES + "ShopPage/ShopView/Parts/";
    const int price = EnergyRender::energyPrice();
    const int total = K4REnergyControler::TOTAL_ENERGY();
    // The energy cells sit below the page's fold: the shop scrolls to them.
    auto* scroll = world->find(PAGES + "ShopPage/ShopView")->getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The position runs from 1 at the top to 0 at the bottom, so 0.35 is well down the page.
    scroll->setVerticalNormalizedPosition(0.35f);
    world->runFrames(2);
    auto buy = [&](const char* cell) {
        const std::string btn = shop + "energyPart/cells/" + cell + "/buyBtn";
        // A click goes to whatever lies on top at that point, so a covered button would quietly
        // press something else. The assert leaves only this lambda: the test goes on, and the
        // checks after it fail too.
        ASSERT_EQ(driver->topmostAt(btn), world->find(btn)) << cell << " is out of reach";
        driver->click(btn);
    };
    // One point for one price: energy goes from 4 to 5.
    buy("one");
    EXPECT_EQ(onDisk().coin, 1000 - price);
    EXPECT_EQ(onDisk().energy, 5);
    buy("full");
    // Filling up costs one price for each missing point, counted from the 5 reached above. With a
    // price of 10 and a total of 12, the two purchases take 10 + 7 * 10 = 80 coins.
    const int paid = price + (total - 5) * price;
    EXPECT_EQ(onDisk().coin, 1000 - paid);
    EXPECT_EQ(onDisk().energy, total);

    // The first item of the configuration is taken to be the one in the cell clicked below; the
    // price and the count check that it is.
    const ItemVO& item = *ItemConfProxy::instance().itemList().front();
    scroll->setVerticalNormalizedPosition(1);  // back up to the items
    world->runFrames(2);
    driver->click(shop + "itemPart/" + ShopView::ITEM_LIST + "/ItemRender/btn");
    EXPECT_EQ(onDisk().coin, 1000 - paid - item.price);
    EXPECT_EQ(K4RItemUtil::getItemNum(item.id), 1);
}

TEST_F(HubSceneTest, TheChallengePageHoldsTheEventFreeKickAndArcadeSections) {
    newCareer();
    // With this mode the hub opens straight on the challenge page, so no tab has to be tapped
    // first.
    KickSession::mode = KickGameMode::EVENTS;
    enterHub();
    ASSERT_TRUE(pageShown("ChallengeView"));
    const char* sections[] = {"events/EventsPartView", "freeKick/FreeKickMatchPart", "arcade/KickDartPart"};
    for (const char* s : sections)
        EXPECT_NE(world->find(PAGES + "ChallengeView/" + s), nullptr) << s;

    // The time to the next draw is written.
    auto* events = world->find(PAGES + "ChallengeView/events/EventsPartView")->getComponent<EventsPartView>();
    ASSERT_NE(events, nullptr);
    // A second of running time lets the section write its countdown.
    seconds(1);
    EXPECT_FALSE(events->refreshTxt->text().empty());

    driver->click(PAGES + "ChallengeView/" + ChallengeView::EVENTS_BTN);
    world->runFrames(2);
    EXPECT_NE(find<EventMatchView>(), nullptr) << "the events button opens the event list";
}

TEST_F(HubSceneTest, TheArcadePanelOpensTheArcadeEveryFiveLeagueMatches) {
    newCareer();
    const std::string kickBtn = PAGES + "ChallengeView/arcade/KickDartPart/kickBtn";
    // Four matches is the last count before the first opening and five is the opening itself, so
    // the pair pins down both sides of the limit.
    for (int played : {4, 5}) {
        career().playedTotalLeagueMatchs = played;  // the hub reads the career anew at each entry
        // The mode is set again for each entry, so that the hub opens on the challenge page, where
        // the arcade panel is.
        KickSession::mode = KickGameMode::DART_KICK;
        enterHub();
        seconds(1);
        driver->click(kickBtn);
        world->runFrames(2);
        // Compares two truths, so the test fails both when the arcade opens too early and when it
        // stays closed at five.
        EXPECT_EQ(find<ArcadeView>() != nullptr, played == 5) << played << " league matches played";
    }
}

TEST_F(HubSceneTest, ThePlayerPageOpensTalentsAfterTheFirstSeasonAndTraining) {
    newCareer();
    // The same career is taken through both seasons: 0 must refuse talents with a message and 1
    // must open them.
    for (int season : {0, 1}) {
        career().season = season;  // the hub reads the career anew at each entry
        KickSession::mode = KickGameMode::LEAGUE;
        enterHub();
        driver->click("LeagueMainView/tabBar/tab1");
        // Waits for the slide to end, so the button is at rest in its place when it is clicked.
        seconds(1);
        ASSERT_TRUE(pageShown("PlayerPage"));
        EXPECT_NE(world->find(PAGES + "PlayerPage/PlayerStatusView/buttons/talentsBtn/newBadge")
                      ->getComponent<ShowWhenHaveNewTalent>(),
                  nullptr);
        driver->click(PAGES + "PlayerPage/PlayerStatusView/buttons/talentsBtn");
        world->runFrames(2);
        if (season == 0) {
            EXPECT_EQ(find<TalentsView>(), nullptr) << "talents are closed in the first season";
            Alert* alert = find<Alert>();
            ASSERT_NE(alert, nullptr);
            // The message is removed by hand so that it is not left over for the next turn of the
            // loop.
            world->destroy(alert->gameObject());
            world->runFrames(2);
        } else {
            EXPECT_NE(find<TalentsView>(), nullptr);
        }
    }
    // Enters the hub once more, so that training is opened from a fresh page and not with the
    // talents view from the last turn still up.
    enterHub();
    driver->click("LeagueMainView/tabBar/tab1");
    seconds(1);
    driver->click(PAGES + "PlayerPage/PlayerStatusView/buttons/trainingBtn");
    world->runFrames(2);
    EXPECT_NE(find<TrainingView>(), nullptr);
}

TEST_F(HubSceneTest, BackFromTrainingTheHubReopensTheTrainingList) {
    newCareer();
    // Coming back in this mode must bring up both the player page and the list on it, without a
    // single tap.
    KickSession::mode = KickGameMode::TRAINING;
    enterHub();
    EXPECT_TRUE(pageShown("PlayerPage"));
    EXPECT_NE(find<TrainingView>(), nullptr);
}

}  // namespace
