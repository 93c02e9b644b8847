// The shop and the quick shop: the part a quick shop shows, the item cells, the gem cells and the packs
// bought through the store stand-in, over a real career checked in its slot file.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemConfProxy.h"
#include "engine/ui/Canvas.h"
#include "ui/economy/BuyGemRender.h"
#include "ui/economy/FreeGemRender.h"
#include "ui/economy/ItemRender.h"
#include "ui/economy/PackRender.h"
#include "ui/economy/PurchaseStandIn.h"
#include "ui/economy/ShopPack.h"
#include "ui/economy/ShopView.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/StageLoading.h"

namespace {

// Opens the shop page and quick shops over a career, taps their cells and compares the saved
// coins, gems and items with what was held before. Open quick shops sit in a shared static list,
// newest at the back, which the tests use both to see which shop a tap opened and to close them.
// Purchases and ad rewards answer some frames after the tap, so the order of tap, close and frame
// steps is part of what is tested.
constexpr const char* PARTS = "QuickShopView/Panel/content/ShopView/Parts/";

class Shop : public EconomyTest {
protected:
    QuickShopView* open(ShopViewShowEnum part, std::function<void()> onClose = nullptr) {
        QuickShopView* shop = QuickShopView::create(part, std::move(onClose));
        frames(2);
        return shop;
    }
    // The object is used unchecked, so the path has to lead to an existing part even while that
    // part is hidden.
    bool partShown(const char* part) const { return any(std::string(PARTS) + part)->activeSelf(); }
    engine::GameObject* cell(const char* list, int i) const {
        return find(std::string(PARTS) + list)->getComponent<SimpleVList>()->getRender(i);
    }
};

TEST_F(Shop, AQuickShopShowsTheOnePartItWasOpenedOn) {
    // The order must follow the values of ShopViewShowEnum, because the index is cast straight to
    // it.
    const char* parts[] = {"coinPart", "itemPart", "energyPart", "gemPart"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(parts[kind]);
        QuickShopView* shop = open(static_cast<ShopViewShowEnum>(kind));
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(partShown(parts[p]), p == kind) << parts[p];
        EXPECT_FALSE(partShown("otherPart"));
        shop->onClose();
        frames();
    }
    EXPECT_TRUE(QuickShopView::list.empty());
}

TEST_F(Shop, TheHubPageShowsEveryPartWithTheItemsFirstWhenAsked) {
    ShopView* page = ShopView::create(1);
    frames(2);
    EXPECT_EQ(page->itemPart->transform()->siblingIndex(), 0);
    for (engine::GameObject* part :
         {page->coinPart.get(), page->energyPart.get(), page->gemPart.get(), page->otherPart.get()})
        EXPECT_TRUE(part->activeSelf()) << part->name();
    EXPECT_EQ(textAt("ShopView/Parts/otherPart/gems/ownTxt"), LM::getText("own_", {career().gem}));
}

TEST_F(Shop, ItemCellsShowTheTableAndBuyOneForCoinsOrOpenTheCoinShop) {
    open(ShopViewShowEnum::ITEM);
    const auto& items = ItemConfProxy::instance().itemList();
    ASSERT_GE(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* c = cell("itemPart/list/Viewport/Content", static_cast<int>(i))->getComponent<ItemRender>();
        EXPECT_EQ(c->item(), items[i]);
        EXPECT_EQ(c->priceTxt->text(), std::to_string(items[i]->price));
        EXPECT_EQ(c->nameTxt->text(), items[i]->name());
    }
    auto* first = cell("itemPart/list/Viewport/Content", 0)->getComponent<ItemRender>();
    const ItemVO& vo = *items[0];
    // The boundary case: a balance equal to the price still buys, and leaves 0 for the refused
    // second tap.
    career().coin = vo.price;  // exactly the price
    first->onBuy();
    EXPECT_EQ(saved().coin, 0);
    EXPECT_EQ(K4RItemUtil::getItemNum(vo.id), 1);
    EXPECT_EQ(first->ownTxt->text(), LM::getText("own_", {1}));
    EXPECT_EQ(sound->count(SoundManager::pruchaseSuccess), 1);

    first->onBuy();  // no coins left
    frames();
    EXPECT_EQ(K4RItemUtil::getItemNum(vo.id), 1);
    // The item shop is still open beneath, so the coin shop opened by the failed purchase is the
    // second entry.
    ASSERT_EQ(QuickShopView::list.size(), 2u);
    EXPECT_EQ(QuickShopView::list.back()->type, ShopViewShowEnum::COIN);

    first->onDesc();
    frames();
    EXPECT_EQ(alertText(), vo.desc());
}

TEST(FreeGems, AvailableAfterFifteenLeagueMatches) {
    struct Case {
        int adRound, played;
        bool available;
    };
    // The gems come back 15 matches after the last ad: from 20, 34 is one short and 35 is enough.
    // An adRound of 0 means none was taken yet, so 14 played is already enough there, whereas from
    // 1 it takes 16.
    for (const Case& c : {Case{0, 0, true}, Case{0, 14, true}, Case{20, 20, false}, Case{20, 34, false},
                          Case{20, 35, true}, Case{1, 14, false}, Case{1, 15, false}, Case{1, 16, true}})
        EXPECT_EQ(FreeGemRender::available(c.adRound, c.played), c.available) << c.adRound << " " << c.played;
}

TEST_F(Shop, FreeGemsForAnAdStayAvailableBeforeTheFirstLeagueMatch) {
    // The reward stores the matches played as gemAdRound. At 14 that gives 14 - 14 = 0 matches
    // since, so the gems are used up; at 0 it stores 0, which reads as never taken, so they stay
    // available. The open cell hides itself in both cases.
    for (int played : {0, 14}) {
        SCOPED_TRACE(played);
        career().playedTotalLeagueMatchs = played;
        career().gemAdRound = 0;
        const int gems = career().gem;
        startAds("reward");
        QuickShopView* shop = open(ShopViewShowEnum::GEM);
        engine::GameObject* freeGem = any(std::string(PARTS) + "gemPart/freeGem");
        ASSERT_TRUE(freeGem->activeSelf());
        freeGem->getComponent<FreeGemRender>()->onAD();
        EXPECT_NE(StageLoading::instance(), nullptr);
        frames(3);
        EXPECT_EQ(saved().gem, gems + 2);
        EXPECT_EQ(saved().gemAdRound, played);
        EXPECT_FALSE(freeGem->activeSelf());
        EXPECT_EQ(FreeGemRender::available(career().gemAdRound, career().playedTotalLeagueMatchs),
                  played == 0)
            << "with no league match played the free gems stay available";
        runFor(2.05f);
        EXPECT_EQ(StageLoading::instance(), nullptr);
        shop->onClose();
        frames();
    }
}

TEST_F(Shop, AFreeGemRewardAfterTheCellIsGoneGrantsNothing) {
    startAds("reward");
    QuickShopView* shop = open(ShopViewShowEnum::GEM);
    const int gems = career().gem;
    find(std::string(PARTS) + "gemPart/freeGem")->getComponent<FreeGemRender>()->onAD();
    // The shop is destroyed between the tap and the ad's answer, so the reward arrives with no
    // cell to receive it and the gems must stay as they were.
    world.destroyImmediate(shop->gameObject());  // gone before the network answers
    frames(3);
    EXPECT_EQ(career().gem, gems);
}

TEST_F(Shop, PacksArePaidOnceWhenTheStoreDeliversThemAFrameLater) {
    struct Case {
        const char* outcome;
        bool paid;
    };
    for (const Case& c : {Case{"purchase", true}, Case{"cancel", false}, Case{"fail", false}}) {
        SCOPED_TRACE(c.outcome);
        platform::SettingsStore::shared().setString(PurchaseStandIn::OUTCOME_SETTING, c.outcome);
        const int coins = career().coin;
        const int gems = career().gem;
        QuickShopView* coinShop = open(ShopViewShowEnum::COIN);
        auto* coinPack = cell("coinPart/list", 0)->getComponent<PackRender>();
        // Copied out because the shop is closed before the amount is compared with the save.
        const ShopPack pack = *coinPack->dataAs<ShopPack>();
        EXPECT_EQ(coinPack->amountTxt->text(), std::to_string(pack.amount));
        coinPack->onBuy();
        EXPECT_EQ(career().coin, coins) << "nothing before the store answers";
        coinShop->onClose();  // closed before the answer: a delivered purchase still pays
        frames(2);
        EXPECT_EQ(saved().coin, coins + (c.paid ? pack.amount : 0));

        open(ShopViewShowEnum::GEM);
        auto* gemPack = cell("gemPart/list", 1)->getComponent<PackRender>();
        const ShopPack gemPackData = *gemPack->dataAs<ShopPack>();
        gemPack->onBuy();
        // More frames than the coin purchase is given, so that a second payment arriving late
        // would show in the total.
        frames(5);
        EXPECT_EQ(saved().gem, gems + (c.paid ? gemPackData.amount : 0)) << "paid once";
        QuickShopView::removeAll();
        frames();
    }
    // Index 1 is the gem cell bought in the loop, so this ties the amount paid there to a fixed
    // number.
    EXPECT_EQ(ShopPack::gemPacks()[1].amount, 33) << "a gem pack pays its real gems";
}

TEST_F(Shop, TheGemsOwnedCellOpensTheGemShopAndRedrawsWhenItCloses) {
    ShopView::create(0);
    frames(2);
    auto* owned = find("ShopView/Parts/otherPart/gems")->getComponent<BuyGemRender>();
    owned->onBuy();
    frames();
    ASSERT_EQ(QuickShopView::list.size(), 1u);
    EXPECT_EQ(QuickShopView::list.front()->type, ShopViewShowEnum::GEM);
    // Changed behind the cell's back, so its label is out of date until the shop's close callback
    // redraws it. The label is read with no frame in between, so the redraw has to happen inside
    // onClose.
    career().gem += 5;
    QuickShopView::list.front()->onClose();
    EXPECT_EQ(owned->ownTxt->text(), LM::getText("own_", {career().gem}));
    owned->onDesc();
    frames();
    EXPECT_EQ(alertText(), LM::getText("gemDesc"));
}

TEST_F(Shop, RemoveAllRunsTheCloseCallbackOfEveryShopOnce) {
    int closed = 0;
    open(ShopViewShowEnum::ENERGY, [&closed] { ++closed; });
    // The two callbacks add different amounts so the sum tells them apart: once each gives 1 + 10
    // = 11, while a repeat from the second removeAll would give 12, 21 or 22.
    open(ShopViewShowEnum::COIN, [&closed] { closed += 10; });
    QuickShopView::removeAll();
    QuickShopView::removeAll();
    frames();
    EXPECT_EQ(closed, 11);
    EXPECT_TRUE(QuickShopView::list.empty());
}

}  // namespace
