/*
 * Drives the match preparation screen from its opening to the moment a league match would start.
 * The fixture replaces the start callback with a recorder, so a kick-off ends in two member
 * vectors and not in a match. Taps go through layout paths, and their effects are read from the
 * live career, the saved career and the views present. Keeping live and saved values apart matters
 * here: kick-off spends at the tap but saves only when the match starts, while a purchase is saved
 * at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchRoadTest.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemConfProxy.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LayoutBinding.h"
#include "ui/MatchStarts.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/BoostItemRender.h"
#include "ui/match/ChancesBar.h"
#include "ui/match/PrepareMatchView.h"

namespace {

class PrepareMatch : public MatchRoadTest {
protected:
    void SetUp() override {
        MatchRoadTest::SetUp();
        // Records in place of starting a match. The callback captures this fixture, so it must not
        // be called after the test object is gone.
        MatchStarts::league = [this](K4RAgainstVO fixture, std::vector<ItemVO> items) {
            starts.push_back(fixture);
            startItems = std::move(items);
        };
    }
    // The open shops are kept in a static list, so one left behind would break the exact count
    // that a later test expects.
    void TearDown() override {
        QuickShopView::removeAll();
        MatchRoadTest::TearDown();
    }
    // Uses EXPECT because an ASSERT cannot return from a function with a result. A null view would
    // therefore still reach the caller, which is why the season-over test calls create itself.
    PrepareMatchView* openPrepare() {
        PrepareMatchView* view = PrepareMatchView::create(nullptr, nullptr);
        EXPECT_NE(view, nullptr);
        world->runFrames(3);  // the cells, then the match shown
        return view;
    }
    // Finds an item by what it does, through a pointer to the flag's member, so the tests do not
    // depend on ids in the item table. Returns null when no current item has the flag.
    static const ItemVO* itemWith(bool ItemVO::*flag) {
        for (const ItemVO* item : ItemConfProxy::instance().itemList())
            if (item && item->*flag && !item->deprecated) return item;
        return nullptr;
    }
    BoostItemRender* cellOf(PrepareMatchView& view, int id) {
        for (const engine::Ref<BoostItemRender>& cell : view.cells())
            if (cell && cell->data().id == id) return cell.get();
        return nullptr;
    }
    // Starts pile up, so a double kick-off shows as two entries; the items are those of the latest
    // start only.
    std::vector<K4RAgainstVO> starts;
    std::vector<ItemVO> startItems;
};

}  // namespace

// The views look up their children by path, so a renamed object or a missing component would show
// only at run time. This pins the paths and component types, several of which the tests below also
// tap or read.
TEST_F(PrepareMatch, TheLayoutsHoldWhatTheScreensFind) {
    using ui_test::bind;
    UiLayouts::of(*world);
    ui_test::expectLayoutBinds(*world, PrepareMatchView::LAYOUT,
                               {bind<engine::Button>("Panel/kickBtn"), bind<engine::Button>("Panel/closeBtn"),
                                bind<engine::Text>("Panel/chanceTxt"), bind<engine::Text>("Panel/winDataTxt"),
                                bind<engine::Image>("Panel/ChancesBar/c0/flash"),
                                bind<engine::Image>("Panel/ResultStatusBar/drawList/m0")});
    ui_test::expectLayoutBinds(*world, BoostItemRender::LAYOUT,
                               {bind<engine::Button>("buyBtn"), bind<engine::Button>("cellBtn"),
                                bind<engine::Button>("descBtn"), bind<engine::Text>("buyBtn/priceTxt")});
}

TEST_F(PrepareMatch, KickOffSpendsAtTheTapShowsLoadingThenStartsWithOneSave) {
    // Exactly one kick-off's worth: a second spend would push it below 0.
    career().energy = 1;
    career().season = 1;  // every item offered
    const int coins = career().coin;
    // Puts energy 1 on disk, so that after the tap the saved value can be told apart from the live
    // one.
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    PrepareMatchView* view = openPrepare();
    ASSERT_FALSE(view->cells().empty());
    const ItemVO* chance = itemWith(&ItemVO::addChance);
    ASSERT_NE(chance, nullptr);
    K4RItemUtil::addItem(chance->id, 1, false);
    BoostItemRender* cell = cellOf(*view, chance->id);
    ASSERT_NE(cell, nullptr);
    // The cell was built before the item was added, so it has to read the owned count again before
    // a tap can select it.
    cell->refresh();
    const engine::Image* icon = cell->transform()->find("icon")->gameObject()->getComponent<engine::Image>();
    ASSERT_TRUE(icon->sprite() && icon->sprite()->texture);
    EXPECT_TRUE(icon->sprite()->texture->getPixels32() ==
                engine::Texture2D::load(chance->iconPath())->getPixels32())
        << "the item's own picture";
    // Read before the tap, since selecting the item raises this total straight away and unselected
    // items must not count.
    const int total = K4RLeagueMatch::instance()->winData.totalChances;
    EXPECT_TRUE(cell->click("cellBtn"));
    EXPECT_EQ(K4RLeagueMatch::instance()->winData.totalChances, total + 1);
    EXPECT_EQ(view->textOf("Panel/chanceTxt"), LM::getText("chances") + ": " + std::to_string(total + 1));
    EXPECT_TRUE(view->click("Panel/kickBtn"));
    EXPECT_EQ(career().energy, 0);  // at once, not yet saved
    EXPECT_EQ(saved().energy, 1);
    EXPECT_TRUE(view->shown("blockClick"));
    // Called directly and not as a click, so the view's own guard is tested and not just the
    // blocker over the buttons. The single start and the energy of 0 below prove that it held.
    view->onKick();  // a second tap does nothing
    // The sequence after the tap: no loading screen at 0.8 s, loading but no start at 0.9 s, and
    // the match started by 1.4 s. Moving either delay means moving these steps.
    seconds(0.8f);
    EXPECT_EQ(StageLoading::instance(), nullptr);
    seconds(0.1f);
    EXPECT_NE(StageLoading::instance(), nullptr);
    EXPECT_TRUE(starts.empty());
    seconds(0.5f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(startItems.size(), 1u);
    EXPECT_EQ(saved().energy, 0);
    EXPECT_EQ(saved().coin, coins);
    EXPECT_EQ(K4RItemUtil::getItemNum(chance->id), 0);  // used up in the match
}

TEST_F(PrepareMatch, WithoutEnergyTheShopOpensAndNothingIsSpent) {
    career().energy = 0;
    PrepareMatchView* view = openPrepare();
    EXPECT_TRUE(view->click("Panel/kickBtn"));
    ASSERT_EQ(QuickShopView::list.size(), 1u);
    EXPECT_EQ(QuickShopView::list[0]->type, ShopViewShowEnum::ENERGY);
    EXPECT_FALSE(view->kickedOff());
    EXPECT_FALSE(view->shown("blockClick"));
    // Longer than the 1.4 s within which a normal kick-off has started its match, so an empty list
    // means refused and not merely late.
    seconds(2);
    EXPECT_TRUE(starts.empty());
}

TEST_F(PrepareMatch, AnItemNotOwnedDoesNotToggleAndBuyingOneSelectsIt) {
    career().season = 1;
    PrepareMatchView* view = openPrepare();
    ASSERT_FALSE(view->cells().empty());
    BoostItemRender* cell = view->cells().front().get();
    // A copy, so the id and price stay as they were while the purchase changes the cell.
    const ItemVO item = cell->data();
    ASSERT_EQ(K4RItemUtil::getItemNum(item.id), 0);
    // The tap is delivered and returns true, yet the selection stays off because none is owned.
    EXPECT_TRUE(cell->click("cellBtn"));
    EXPECT_FALSE(cell->isOn());
    career().coin = item.price;  // exactly the price
    EXPECT_TRUE(cell->click("buyBtn"));
    EXPECT_EQ(career().coin, 0);
    EXPECT_TRUE(cell->isOn());
    EXPECT_FALSE(cell->shown("buyBtn"));
    EXPECT_TRUE(cell->shown("toggle"));
    // The purchase is on disk without any kick-off.
    EXPECT_EQ(saved().coin, 0);
    EXPECT_EQ(view->items().size(), 1u);
}

TEST_F(PrepareMatch, WithTheSeasonOverNothingIsPreparedOrSpent) {
    // Every fixture of the season played: the league and cups are over.
    while (std::optional<K4RAgainstVO> next = sim().getNextEnableMatch(true)) {
        // League rounds and the two cups are kept by separate simulators, so each result must go
        // to the one that owns the fixture, or that fixture would come up again as the next match.
        if (next->isLeague()) {
            K4RMatchResult result;
            result.team1 = next->team1;
            result.team2 = next->team2;
            result.result = K4RMatchResult::DRAW;
            sim().handeEndOfRound(result);
        } else {
            K4RMatchResult result;
            result.team1 = next->team1;
            result.team2 = next->team2;
            result.result = K4RMatchResult::WIN;
            (next->isNationalCup() ? sim().nationalCupSim : sim().leagueCupSim).handeEndOfRound(result);
        }
        // Ends the loop if the fixtures never run out; the assertion after it then fails in place
        // of a test that hangs.
        if (career().round > 200) break;
    }
    ASSERT_FALSE(sim().getNextEnableMatch(true).has_value());
    const int energy = career().energy;
    // With no fixture to show, create returns null and logs the reason. The frames below give a
    // half-made view time to turn up, and none may.
    EXPECT_EQ(PrepareMatchView::create(nullptr, nullptr), nullptr);
    EXPECT_TRUE(logged(errors_, "no next match"));
    world->runFrames(2);
    EXPECT_EQ(find<PrepareMatchView>(), nullptr);
    EXPECT_EQ(career().energy, energy);
    EXPECT_TRUE(starts.empty());
}
