// The top bar: counts to each new number of the career, shakes the icon and plays the gain's sound, waits
// for the end of a burst of change events, hides in the kick scene and opens the quick shop.
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalStatusVO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/TopBar.h"

namespace {

// Each test starts with a current career of 100 coins, 10 gems and 12 energy and no bar yet. A
// test writes the live record first and then raises the session's change event, since the bar
// reads the record when its delayed update runs. Times are simulated seconds given to runFor.
class TopBarTest : public ScreenTest {
protected:
    TopBarTest() {
        world.registerScene("KickScene", [](engine::World&) {});
        world.registerScene("LeagueScene", [](engine::World&) {});
        K4RGlobalStatusVO record;
        record.coin = 100;
        record.gem = 10;
        record.energy = 12;
        K4RGlobalCookie::setCurrentLeagueData(record);
        sound = addSound();
    }

    // A bar that has started and recorded its icons' rest positions.
    TopBar* openBar() {
        // Gives null while another bar exists, so a test that wants a second bar has to remove the
        // first and let a frame pass.
        TopBar* bar = TopBar::create();
        runFor(0.1f);
        return bar;
    }
    // The live record, so a write here is what the bar will read. It needs a current career, as
    // the pointer is dereferenced.
    static K4RGlobalStatusVO& career() { return *K4RGlobalCookie::currentLeagueData(); }
    std::string shownText(const char* child) const {
        return find(std::string("TopBar/Panel/") + child)->getComponent<engine::Text>()->text();
    }
    engine::Vector3 iconPos(const char* child) const {
        return find(std::string("TopBar/Panel/") + child)->transform()->localPosition();
    }

    NotingSound* sound = nullptr;
};

TEST_F(TopBarTest, StartsWithTheCareersNumbersWithoutCounting) {
    openBar();
    EXPECT_EQ(shownText("coin/coinTxt"), "100");
    EXPECT_EQ(shownText("gem/gemTxt"), "10");
    EXPECT_EQ(shownText("energy/energyTxt"), "12/12");
    EXPECT_EQ(sound->count(SoundManager::coin), 0);
    EXPECT_EQ(TopBar::create(), nullptr);  // one bar a run
}

TEST_F(TopBarTest, CountsToTheNewNumberShakingTheIconAndSoundingOnlyAGain) {
    struct Case {
        int from, to;
        float count, shake;  // seconds
        int sounds;
    };
    // The gain counts for 0.6 s with one sound, the loss for 0.2 s in silence. In both the shake
    // lasts half as long again as the count.
    for (const Case& c : {Case{100, 150, 0.6f, 0.9f, 1}, Case{10, 6, 0.2f, 0.3f, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Set before the bar opens, so it becomes the starting number and is not counted to.
        career().coin = c.from;
        openBar();
        const engine::Vector3 rest = iconPos("coin/coinIcon");
        sound->played.clear();

        career().coin = c.to;
        K4RGlobalSession::instance()->onCoinChange.invoke();
        runFor(0.18f);  // the update waits for the burst to end
        EXPECT_EQ(shownText("coin/coinTxt"), std::to_string(c.from));
        // The 0.02 s completes a wait of 0.2 s, and a quarter of the count follows: 0.15 s for the
        // gain, 0.05 s for the loss. The number must then lie off both ends.
        runFor(0.02f + c.count / 4);
        const int half = std::stoi(shownText("coin/coinTxt"));
        EXPECT_NE(half, c.from);
        EXPECT_NE(half, c.to);
        EXPECT_NE(iconPos("coin/coinIcon"), rest);
        runFor(c.count * 3 / 4 + 0.02f);
        EXPECT_EQ(shownText("coin/coinTxt"), std::to_string(c.to));
        // The shake outlasts the count by 0.3 s or 0.1 s. The icon must return exactly to its
        // rest, or repeated shakes would make it drift.
        runFor(c.shake - c.count);
        EXPECT_EQ(iconPos("coin/coinIcon"), rest);
        EXPECT_EQ(sound->count(SoundManager::coin), c.sounds);

        TopBar::remove();
        frames();
        EXPECT_EQ(TopBar::instance(), nullptr);
    }
}

TEST_F(TopBarTest, ABurstOfChangesMakesOneUpdateAfterTheLast) {
    openBar();
    sound->played.clear();
    // The events come 0.05 s apart, inside the 0.2 s wait, so each one has to start the wait
    // again.
    for (int coin : {150, 200, 250}) {
        career().coin = coin;
        K4RGlobalSession::instance()->onCoinChange.invoke();
        runFor(0.05f);
    }
    runFor(0.13f);  // 0.18 s after the last event
    EXPECT_EQ(shownText("coin/coinTxt"), "100");
    // Now 0.85 s after the last event, when both the wait and the count are over.
    runFor(0.67f);
    EXPECT_EQ(shownText("coin/coinTxt"), "250");
    EXPECT_EQ(sound->count(SoundManager::coin), 1);
}

TEST_F(TopBarTest, GemsAndEnergyFollowTheirEvents) {
    openBar();
    career().gem = 12;
    career().energy = 11;
    // Only the gem event is raised, yet the energy text must follow the record too.
    K4RGlobalSession::instance()->onGemChange.invoke();
    // The wait, up to 0.8 s of counting, and a small margin.
    runFor(0.2f + 0.8f + 0.05f);
    EXPECT_EQ(shownText("gem/gemTxt"), "12");
    EXPECT_EQ(shownText("energy/energyTxt"), "11/12");
    EXPECT_EQ(sound->count(SoundManager::gem), 1);
}

TEST_F(TopBarTest, HidesInTheKickSceneAndLivesAcrossScenes) {
    TopBar* bar = openBar();
    world.loadScene("KickScene");
    frames();
    // The same object has to survive the load: hiding must neither destroy nor replace it.
    EXPECT_EQ(TopBar::instance(), bar);
    EXPECT_FALSE(shown("TopBar"));
    world.loadScene("LeagueScene");
    frames();
    EXPECT_TRUE(shown("TopBar"));
    EXPECT_EQ(shownText("coin/coinTxt"), "100");
}

TEST_F(TopBarTest, WithoutACareerTheBarRemovesItself) {
    K4RGlobalCookie::clearCurrentLeagueData();
    TopBar::create();
    frames(2);
    EXPECT_EQ(TopBar::instance(), nullptr);
    EXPECT_FALSE(shown("TopBar"));
}

TEST_F(TopBarTest, PlusButtonsOpenTheShopOnTheirPageClosingOthers) {
    openBar();
    driver.click("TopBar/Panel/energy/addBtn");  // energy full
    EXPECT_TRUE(QuickShopView::list.empty());
    ASSERT_NE(GameHint::instance(), nullptr);
    EXPECT_EQ(GameHint::instance()->desc, LM::getText("energyIsFull"));

    struct Case {
        const char* button;
        ShopViewShowEnum part;
    };
    // Below the full 12, so the energy button now opens the shop instead of the hint.
    career().energy = 5;
    for (const Case& c : {Case{"TopBar/Panel/energy/addBtn", ShopViewShowEnum::ENERGY},
                          Case{"TopBar/Panel/coin/addBtn", ShopViewShowEnum::COIN},
                          Case{"TopBar/Panel/gem/addBtn", ShopViewShowEnum::GEM}}) {
        SCOPED_TRACE(c.button);
        driver.click(c.button);
        frames();
        // The loop never closes a shop itself, so a count of one from the second case on shows
        // that opening a page closed the previous one.
        ASSERT_EQ(QuickShopView::list.size(), 1u);
        EXPECT_EQ(QuickShopView::list.front()->type, c.part);
    }
}

}  // namespace
