// The shop's layouts load without an error, with every child and field their screens bind.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LayoutBinding.h"
#include "ui/ScreenFixture.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/EnergyRender.h"
#include "ui/economy/FreeGemRender.h"
#include "ui/economy/ItemRender.h"
#include "ui/economy/PackRender.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/RefillTime.h"
#include "ui/economy/ShopView.h"
#include "ui/economy/UnlimitedEnergyUI.h"
#include "ui/framework/BaseCanvas.h"
#include "ui/framework/SimpleVList.h"

namespace {

using ui_test::bind;

// Loads the shop's layouts into a bare world and checks that the components and references the
// screens rely on are there. No career or purchase is involved, so a failure points to a layout or
// its binding and not to game rules. expectLayoutBinds checks components by path, and the returned
// object is then used to look at the references held by its scripts.
class EconomyLayoutBinding : public ScreenTest {
protected:
    // The layouts have to be known to the world before the test body asks for them by name.
    EconomyLayoutBinding() { EconomyLayouts::of(world); }
};

TEST_F(EconomyLayoutBinding, TheShopAndItsCellsBindEveryField) {
    // Each bind pairs a component type with a path below the layout's root, and an empty path
    // means the root itself. Paths built from ShopView and FreeGemRender constants follow a rename
    // in the code, while the literal ones must be kept in step with the layout by hand.
    engine::GameObject* shop = ui_test::expectLayoutBinds(
        world, ShopView::LAYOUT,
        {bind<ShopView>(""), bind<SimpleVList>("Parts/coinPart/list"),
         bind<SimpleVList>(std::string("Parts/itemPart/") + ShopView::ITEM_LIST),
         bind<SimpleVList>("Parts/gemPart/list"), bind<FreeGemRender>("Parts/gemPart/freeGem"),
         bind<engine::Button>(std::string("Parts/gemPart/freeGem/") + FreeGemRender::AD_BTN),
         bind<RefillTime>("Parts/energyPart/times/refillTime"),
         bind<UnlimitedEnergyUI>("Parts/energyPart/times/unlimited")});
    // Stops the test before the null object would be used. The later layouts are guarded in the
    // same way.
    ASSERT_NE(shop, nullptr);
    auto* view = shop->getComponent<ShopView>();
    EXPECT_TRUE(view->coinPart && view->itemPart && view->energyPart && view->gemPart && view->otherPart);
    // The three cells share one script and differ by the type set in the layout. A wrong type
    // would make a cell sell something else while still looking right.
    for (auto [cell, kind] :
         {std::pair{"one", BuyEnergyEnum::ONE}, {"full", BuyEnergyEnum::FULL}, {"ad", BuyEnergyEnum::ADS}}) {
        SCOPED_TRACE(cell);
        auto* e = shop->transform()
                      ->find(std::string("Parts/energyPart/cells/") + cell)
                      ->gameObject()
                      ->getComponent<EnergyRender>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, kind);
        // The references that must be absent are checked too: the ad cell has an ad button but no
        // buy button or price, and only the full refill has the text for the missing points.
        EXPECT_EQ(static_cast<bool>(e->buyBtn), kind != BuyEnergyEnum::ADS);
        EXPECT_EQ(static_cast<bool>(e->adBtn), kind == BuyEnergyEnum::ADS);
        EXPECT_EQ(static_cast<bool>(e->priceTxt), kind != BuyEnergyEnum::ADS);
        EXPECT_EQ(static_cast<bool>(e->refillTxt), kind == BuyEnergyEnum::FULL);
    }

    // The pop-up holds a complete ShopView below its content node, so the shop is checked here in
    // its nested place as well.
    engine::GameObject* quick =
        ui_test::expectLayoutBinds(world, QuickShopView::LAYOUT,
                                   {bind<engine::Canvas>(""), bind<BaseCanvas>(""), bind<QuickShopView>(""),
                                    bind<engine::Button>(QuickShopView::CLOSE_BTN),
                                    bind<ShopView>(std::string(QuickShopView::CONTENT) + "/ShopView")});
    ASSERT_NE(quick, nullptr);

    engine::GameObject* item =
        ui_test::expectLayoutBinds(world, "ui/upgrade/ItemRender", {bind<ItemRender>("")});
    ASSERT_NE(item, nullptr);
    auto* i = item->getComponent<ItemRender>();
    // The binds above prove only that the script is on the root. These references are checked
    // separately.
    EXPECT_TRUE(i->btn && i->ownTxt && i->nameTxt && i->icon && i->priceTxt && i->descBtn);
    engine::GameObject* pack =
        ui_test::expectLayoutBinds(world, "ui/upgrade/PackRender", {bind<PackRender>("")});
    ASSERT_NE(pack, nullptr);
    auto* p = pack->getComponent<PackRender>();
    EXPECT_TRUE(p->btn && p->amountTxt && p->nameTxt);
}

}  // namespace
