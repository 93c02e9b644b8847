// The energy cells of the shop, the refill label and the unlimited-energy panel, over a real career whose
// purchases are checked in its slot file.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/TimeUtil.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "ui/economy/EnergyRender.h"
#include "ui/economy/EnergyRules.h"
#include "ui/economy/RefillTime.h"
#include "ui/economy/ShopView.h"
#include "ui/economy/UnlimitedEnergyUI.h"
#include "ui/framework/StageLoading.h"

namespace {

// Covers energy sales from the pricing rules to the buttons. The fixture puts the career in a
// league where a point costs 15 coins and starts it at 4 of 12 points. The tests then open the
// shop, press a cell and compare the slot file, the career in memory and the open shops. Values
// set straight on career() are neither saved nor announced, so a test that needs either does it
// itself. Ads answer some frames after they are asked for, and the labels follow world time.
constexpr const char* CELLS = "QuickShopView/Panel/content/ShopView/Parts/energyPart/cells/";

TEST(EnergyRules, PricesAndWhichCellsShow) {
    // The price depends only on the league's difficulty. One outside 1 to 4, here 0, costs
    // nothing.
    for (auto [difficulty, price] : {std::pair{1, 10}, {2, 15}, {3, 25}, {4, 80}, {0, 0}})
        EXPECT_EQ(EnergyRules::priceForDifficulty(difficulty), price) << difficulty;

    EXPECT_FALSE(EnergyRules::fullCellShown(11, 12));  // a single point: only the ONE cell sells it
    EXPECT_FALSE(EnergyRules::fullCellShown(12, 12));
    // The full refill needs at least two missing points: 10 of 12 shows it, 11 of 12 and 12 of 12
    // don't.
    EXPECT_TRUE(EnergyRules::fullCellShown(10, 12));
    EXPECT_FALSE(EnergyRules::fullCellShown(19, 20));

    struct Ad {
        int energy, adRound, played;
        bool ready, shown;
    };
    // With energy left, the ad cell needs a gap of 7 matches since the last ad: 16 - 10 = 6 hides
    // it and 17 - 10 = 7 shows it. It also shows when the stored ad mark is 7 ahead of the matches
    // played. Without a ready ad it stays hidden, even at no energy.
    for (const Ad& c : {Ad{0, 10, 10, true, true},  // no energy: however recent the last ad
                        Ad{1, 10, 10, true, false}, Ad{1, 10, 16, true, false}, Ad{1, 10, 17, true, true},
                        Ad{1, 17, 10, true, true}, Ad{0, 10, 10, false, false}, Ad{5, 0, 7, true, true}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, ad at " + std::to_string(c.adRound) + ", played " +
                     std::to_string(c.played));
        EXPECT_EQ(EnergyRules::adCellShown(c.energy, c.adRound, c.played, c.ready), c.shown);
    }
}

class EnergyCells : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        for (const std::string& index : K4RLeagueConfProxy::instance().getLeagueIndexList()) {
            if (K4RLeagueConfProxy::instance().getLeagueVOByIndex(index)->difficulty != 2) continue;
            career().leagueIndex = index;  // a league of difficulty 2: 15 coins a point
            break;
        }
        // Also catches the case where no league of that difficulty was found, which would upset
        // the sums in the tests below.
        ASSERT_EQ(EnergyRender::energyPrice(), 15);
    }
    // Two frames let the shop and its cells finish drawing before they are read or clicked.
    QuickShopView* openEnergyShop(std::function<void()> onClose = nullptr) {
        QuickShopView* shop = QuickShopView::create(ShopViewShowEnum::ENERGY, std::move(onClose));
        frames(2);
        return shop;
    }
    bool cellShown(const char* cell) const {
        engine::GameObject* o = find(std::string(CELLS) + cell);
        // A missing cell and a hidden one both count as not shown.
        return o && o->activeInHierarchy();
    }
    // Goes through the UI driver like a tap, whereas the tests that call onBuyOne or onAD skip the
    // button.
    void click(const char* cellButton) { driver.click(std::string(CELLS) + cellButton); }
};

TEST_F(EnergyCells, DrawTheirPricesAndHideTheFullRefillOfOnePoint) {
    openEnergyShop();
    EXPECT_EQ(textAt(std::string(CELLS) + "one/buyBtn/priceTxt"), "15");
    // 12 - 4 = 8 missing points at 15 coins each make 120.
    EXPECT_EQ(textAt(std::string(CELLS) + "full/buyBtn/priceTxt"), "120");  // 8 missing of 12
    EXPECT_EQ(textAt(std::string(CELLS) + "full/refillTxt"), "+8");
    EXPECT_FALSE(cellShown("ad")) << "no ad network, no ad cell";

    career().energy = 10;
    // Setting the field tells nobody, so the event is fired by hand to make the cells redraw.
    K4RGlobalSession::instance()->onEnergyChange.invoke();
    EXPECT_TRUE(cellShown("full"));
    EXPECT_EQ(textAt(std::string(CELLS) + "full/refillTxt"), "+2");
    career().energy = 11;
    K4RGlobalSession::instance()->onEnergyChange.invoke();
    EXPECT_FALSE(cellShown("full"));
    EXPECT_TRUE(cellShown("one"));
}

TEST_F(EnergyCells, BuyingWithEnoughCoinsPaysAndSavesAtOnce) {
    openEnergyShop();
    click("one/buyBtn");
    // Read straight after the click with no frame between, so the purchase must already be in the
    // file.
    EXPECT_EQ(saved().coin, 1000 - 15);
    EXPECT_EQ(saved().energy, 5);
    EXPECT_EQ(sound->count(SoundManager::energy), 1);

    click("full/buyBtn");  // 7 missing
    // The first purchase left 5 of 12 points, so 7 more cost 105 coins and 880 remain.
    EXPECT_EQ(saved().coin, 1000 - 15 - 7 * 15);
    EXPECT_EQ(saved().energy, 12);
    frames();
    EXPECT_TRUE(QuickShopView::list.empty()) << "the energy shop closes once the energy is full";
}

TEST_F(EnergyCells, TooFewCoinsSwitchTheShopOffForTheCoinShopAndOnAgainHoweverItCloses) {
    for (bool throughRemoveAll : {false, true}) {
        SCOPED_TRACE(throughRemoveAll ? "removeAll" : "close button");
        // Set in memory only, so the file keeps its 1000 coins. Any save during the test would
        // show up below.
        career().coin = 100;  // one point costs 15, the full refill 120
        QuickShopView* energy = openEnergyShop();
        engine::Canvas* canvas = energy->getComponent<engine::Canvas>();
        click("full/buyBtn");
        frames(2);
        // The energy shop isn't closed but has its canvas switched off, so it stays in the list
        // under the coin shop and can come back.
        EXPECT_FALSE(canvas->enabled());
        ASSERT_EQ(QuickShopView::list.size(), 2u);
        EXPECT_EQ(QuickShopView::list.back()->type, ShopViewShowEnum::COIN);
        EXPECT_EQ(saved().coin, 1000) << "nothing bought";
        EXPECT_EQ(career().energy, 4);

        if (throughRemoveAll) {
            QuickShopView::removeAll();  // as the top bar's plus buttons do
            // Checked before the next frame, while the shop's object is still there to be asked.
            EXPECT_TRUE(canvas->enabled());
            frames();
            EXPECT_TRUE(QuickShopView::list.empty());
        } else {
            driver.click("QuickShopView/Panel/closeBtn");  // the coin shop is the one on top
            EXPECT_TRUE(canvas->enabled());
            frames();
            ASSERT_EQ(QuickShopView::list.size(), 1u);
            // The energy shop has to go too, since the next round expects exactly two shops in the
            // list.
            QuickShopView::list.front()->onClose();
            frames();
        }
    }
}

TEST_F(EnergyCells, ThePointOfEnergyForAnAdByTheAdsOutcome) {
    struct Case {
        const char* outcome;
        bool paid;
    };
    for (const Case& c : {Case{"reward", true}, Case{"skip", false}, Case{"fail", false}}) {
        SCOPED_TRACE(c.outcome);
        career().energy = 0;
        career().energyAdRound = 0;
        career().playedTotalLeagueMatchs = 9;
        // When the ad pays nothing, the checks below read the file, so the zeros must be in it
        // beforehand.
        K4RGlobalCookie::saveCurrentLeague();
        // The ads must be loaded before the shop opens, as the cell shows only with one ready.
        startAds(c.outcome);
        openEnergyShop();
        ASSERT_TRUE(cellShown("ad"));
        find(std::string(CELLS) + "ad")->getComponent<EnergyRender>()->onAD();
        EXPECT_NE(StageLoading::instance(), nullptr);
        frames(3);
        // A watched ad gives 3 points and stores the 9 matches played as its mark. The gap is then
        // 0 and energy is left, so the cell hides. After a skipped or failed ad energy is still 0,
        // so the cell stays for another try.
        EXPECT_EQ(saved().energy, c.paid ? 3 : 0);
        EXPECT_EQ(saved().energyAdRound, c.paid ? 9 : 0);
        EXPECT_EQ(cellShown("ad"), !c.paid);
        // The loading screen stays up for about two seconds, longer than the ad takes to answer.
        runFor(2.05f);
        EXPECT_EQ(StageLoading::instance(), nullptr) << "the loading screen goes whatever the ad did";
        QuickShopView::removeAll();
        frames();
    }
}

TEST_F(EnergyCells, AnAdRewardAfterTheCellIsGoneGrantsNothing) {
    career().energy = 0;
    startAds("reward");
    QuickShopView* shop = openEnergyShop();
    find(std::string(CELLS) + "ad")->getComponent<EnergyRender>()->onAD();
    // Destroyed at once and not at the end of the frame, so the cell is certainly gone when the
    // reward arrives. The outcome is still "reward", so only the missing cell can hold the points
    // back.
    world.destroyImmediate(shop->gameObject());  // gone before the network answers
    frames(3);
    EXPECT_EQ(career().energy, 0);
    EXPECT_EQ(career().energyAdRound, 0);
    EXPECT_EQ(StageLoading::instance(), nullptr);
}

TEST_F(EnergyCells, RefusalsAreToldToThePlayer) {
    career().energy = 12;
    startAds("reward");
    openEnergyShop();
    K4REnergyControler::addEnergy(0, false);
    // The handlers are called directly because both must refuse at full energy whatever the cells
    // show. One point is refused with a passing hint, the full refill with an alert, both with the
    // same words.
    find(std::string(CELLS) + "one")->getComponent<EnergyRender>()->onBuyOne();
    ASSERT_NE(GameHint::instance(), nullptr);
    EXPECT_EQ(GameHint::instance()->desc, LM::getText("energyIsFull"));
    find(std::string(CELLS) + "one")->getComponent<EnergyRender>()->onBuyFull();
    frames();
    EXPECT_EQ(alertText(), LM::getText("energyIsFull"));
    EXPECT_EQ(saved().coin, 1000);
}

TEST_F(EnergyCells, TheRefillLabelCountsDownAndTakesNoRoomAtFullEnergy) {
    openEnergyShop();
    engine::GameObject* label =
        find("QuickShopView/Panel/content/ShopView/Parts/energyPart/times/refillTime");
    ASSERT_NE(label, nullptr);
    runFor(1);  // once a second
    // Searches for the time within the label, since other words may stand around it.
    EXPECT_NE(textAt("QuickShopView/Panel/content/ShopView/Parts/energyPart/times/refillTime/Text")
                  .find(TimeUtil::GetTimeString(K4REnergyControler::getTotalLeftTime())),
              std::string::npos);
    EXPECT_EQ(label->getComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(label->getComponent<engine::LayoutElement>()->ignoreLayout());

    // 4 + 8 = 12 fills the bar. The label is made transparent and left out of the layout instead
    // of being switched off, so its object stays active.
    K4REnergyControler::addEnergy(8, false);
    EXPECT_EQ(label->getComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_TRUE(label->getComponent<engine::LayoutElement>()->ignoreLayout());
}

TEST_F(EnergyCells, TheUnlimitedPanelShowsOnlyWhileUnlimitedEnergyRuns) {
    ShopView::create(0);  // the hub's page: unlimited energy fills the bar, which closes an energy shop
    const std::string panel = "ShopView/Parts/energyPart/times/unlimited/childPart";
    auto* ui = find("ShopView/Parts/energyPart/times/unlimited")->getComponent<UnlimitedEnergyUI>();
    frames(2);
    EXPECT_FALSE(ui->childPart->activeSelf());

    K4REnergyControler::setUnlimitedEnergy(true);
    frames();
    // The script sits on the parent of childPart, so hiding the panel doesn't switch off the
    // script that has to show it again.
    ASSERT_TRUE(ui->childPart->activeSelf());
    EXPECT_EQ(textAt(panel + "/leftTimeTxt"),
              TimeUtil::GetTimeString(K4REnergyControler::getLeftUnlimitedEnergyTime()));
    // Two clocks are at work: the fake clock decides the time left, and world time decides when
    // the label is written again. Moving only one of them would not test the countdown.
    platform::Clock::setFake(kTestNow + 5);
    runFor(1.1f);
    EXPECT_EQ(textAt(panel + "/leftTimeTxt"),
              TimeUtil::GetTimeString(K4REnergyControler::getLeftUnlimitedEnergyTime()))
        << "counts down once a second";
    K4REnergyControler::setUnlimitedEnergy(false);
    frames();
    EXPECT_FALSE(ui->childPart->activeSelf());
}

}  // namespace
