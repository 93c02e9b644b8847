// The talent screen, its cells, the detail pop-up where a talent is bought and the new-talent badge, over a
// real career in its third season whose purchases are checked in its slot file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "EconomyTest.h"
#include "career/TalentsUtil.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/ShowWhenHaveNewTalent.h"
#include "ui/economy/TalentDetailView.h"
#include "ui/economy/TalentRender.h"
#include "ui/economy/TalentsView.h"

namespace {

// Ids travel as plain ints through the talent table, the career's records and the pop-up, so the
// two enum values used most are converted once here.
constexpr int MORE_ENERGY = static_cast<int>(TalentsID::MORE_ENERGY);
constexpr int BALL_DROP = static_cast<int>(TalentsID::BALL_DROP);

// Each test starts from a career in its third season (season counts from 0) that is already
// written to its slot. The helpers look objects up by name, so the screen or pop-up concerned must
// be open before they are used.
class Talents : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        career().season = 2;  // the more-energy rule holds; nothing is unlocked yet
        // The slot file has to match the career in memory before a test begins, because later
        // checks tell a purchase's own save from this one. A failed save here stops the test body
        // from running.
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    }
    // Read from the talent table, so the tests follow a price change. The id must be in the table,
    // as the result is dereferenced at once.
    static int price(int id) { return TalentsConfProxy::instance().getTalentVOByID(id)->price; }
    // Needs an open TalentsView. Returns null when no cell carries the id, which the language test
    // asserts on before it uses the cell.
    TalentRender* cellOf(int id) const {
        for (TalentRender* c : find("TalentsView")->getComponentsInChildren<TalentRender>(true))
            if (c->talentID() == id) return c;
        return nullptr;
    }
    // The frames let the pop-up start before the caller reads its widgets. Its callback adds to
    // obtainedCalls, which tells a completed purchase from a refused one.
    TalentDetailView* openDetail(int id) {
        TalentDetailView* view = TalentDetailView::create(id, [this] { ++obtainedCalls; });
        frames();
        return view;
    }
    // The badge component and the Image it switches sit on the same object, so tests read the
    // Image's enabled state.
    engine::GameObject* fromBadge() {
        return UiLayouts::of(world).instantiateText(
            "<Object name=\"badge\"><Image/><ShowWhenHaveNewTalent/></Object>", "badge");
    }
    int obtainedCalls = 0;
};

TEST_F(Talents, OpeningTheScreenUnlocksWhatNowHoldsAndDrawsEveryTalentInTableOrder) {
    TalentsView::create(0);
    frames(2);
    const auto& table = TalentsConfProxy::instance().talentsList();
    std::vector<TalentRender*> cells = find("TalentsView")->getComponentsInChildren<TalentRender>(true);
    // There may be spare cells but not fewer than talents. This has to be fatal, since the loop
    // below indexes the cells by table position.
    ASSERT_GE(cells.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(cells[i]->talentID(), table[i]->id);

    EXPECT_TRUE(TalentsUtil::isUnlockedButNotObtained(MORE_ENERGY)) << "unlocked in the same opening";
    EXPECT_TRUE(saved().talents.empty()) << "the new records wait for the next save";

    struct State {
        int id;
        bool locked, canObtain, obtainedColour;
    };
    // The record is put in by hand, behind the screen's back, so every cell must be refreshed
    // before its look is read.
    career().talents.push_back({BALL_DROP, true});
    for (TalentRender* c : cells)
        c->refreshView();
    // One talent waits to be bought, one is owned and one is still locked; each case gives the
    // lock, the can-obtain mark and the background in that order.
    for (const State& s : {State{MORE_ENERGY, false, true, false}, State{BALL_DROP, false, false, true},
                           State{static_cast<int>(TalentsID::BULLET_TIME), true, false, false}}) {
        SCOPED_TRACE(s.id);
        TalentRender* c = cellOf(s.id);
        EXPECT_EQ(c->lockedObj->activeSelf(), s.locked);
        EXPECT_EQ(c->canObtainObj->activeSelf(), s.canObtain);
        // The expected colour comes from the cell itself, so restyling the layout does not break
        // the test.
        EXPECT_EQ(c->bg->color, s.obtainedColour ? c->obtainedColor : c->notObtainedColor);
    }
}

// Each cell shows its talent's picture and, in the player's language, its name.
TEST_F(Talents, EveryCellShowsItsTalentsPictureAndNameInThePlayersLanguage) {
    for (const char* lang : {"en", "ru", "jr"}) {
        SCOPED_TRACE(lang);
        // The language is set by its position in LANG_ARR. Wrapping the name in a string_view
        // makes the search compare text, not pointers.
        const auto code = std::find(LM::LANG_ARR.begin(), LM::LANG_ARR.end(), std::string_view(lang));
        LM::setCURRENT_LANG(static_cast<int>(code - LM::LANG_ARR.begin()));
        TalentsView::create(0);
        frames(2);
        for (const TalentVO* talent : TalentsConfProxy::instance().talentsList()) {
            TalentRender* c = cellOf(talent->id);
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(talent->name().empty());
            EXPECT_EQ(c->nameTxt->text(), talent->name());
            EXPECT_EQ(talent->name().find("UD-"), std::string::npos);
            // Both pointers are checked first because the width check goes through them.
            ASSERT_TRUE(c->icon->sprite() && c->icon->sprite()->texture);
            EXPECT_EQ(c->icon->sprite()->texture->width(), 192) << "the talent's picture";
        }
        // The old screen must be gone before the next language opens its own, or cellOf could find
        // cells filled in the previous language.
        find("TalentsView")->getComponent<TalentsView>()->onClose();
        frames(2);
    }
    // The language is shared state that outlives this test, so it is set back to index 1 for those
    // that follow.
    LM::setCURRENT_LANG(1);
}

TEST_F(Talents, ALockedTalentsPopUpShowsItsRuleInRedAndCannotBeBought) {
    TalentDetailView* view = openDetail(static_cast<int>(TalentsID::BULLET_TIME));
    EXPECT_EQ(view->unlockTxt->color, engine::Color::red);
    EXPECT_TRUE(view->lockedImg->activeSelf());
    EXPECT_FALSE(view->unlockImage->activeSelf());
    EXPECT_EQ(view->coinIcon->color, engine::Color::grey);
    EXPECT_FALSE(view->obtainBtn->interactable());
    EXPECT_EQ(view->obtainBtn->getComponentInChildren<engine::Text>()->text(),
              std::to_string(price(static_cast<int>(TalentsID::BULLET_TIME))));
    EXPECT_FALSE(view->effect->activeSelf());
    // Calling the handler directly bypasses the disabled button, so the handler has to refuse a
    // locked talent by itself.
    view->onClickObtain();
    EXPECT_EQ(saved().coin, 1000);
    EXPECT_FALSE(TalentsUtil::isObtained(static_cast<int>(TalentsID::BULLET_TIME)));
}

TEST_F(Talents, BuyingMoreEnergyWithExactlyThePriceAddsEightPointsInThePurchasesSave) {
    // Without this the talent would still be locked and the button disabled, as no talent screen
    // has been opened to unlock it.
    unlockNewTalents();
    // The boundary case: having exactly the price is enough and leaves 0 coins.
    career().coin = price(MORE_ENERGY);
    TalentDetailView* view = openDetail(MORE_ENERGY);
    EXPECT_EQ(view->unlockTxt->color, engine::Color::green);
    ASSERT_TRUE(view->obtainBtn->interactable());
    driver.click("TalentDetailView/Panel/obtainBtn");

    // The test does not save after the click, so whatever is read here was written by the purchase
    // itself.
    const K4RGlobalStatusVO file = saved();
    EXPECT_EQ(file.coin, 0);
    // The career had 4 energy points before, and the purchase adds 8, giving 12.
    EXPECT_EQ(file.energy, 4 + 8);
    int obtainedInFile = 0;
    // The bought talent weighs 1 and any other obtained one 100, so a single number covers both
    // mistakes: 0 means the purchase is missing, 101 that another talent came with it.
    for (const K4RTalentStatusVO& t : file.talents)
        obtainedInFile += t.Obtained ? (t.id == MORE_ENERGY ? 1 : 100) : 0;
    EXPECT_EQ(obtainedInFile, 1) << "only the talent bought, and that in the file";
    EXPECT_EQ(K4REnergyControler::TOTAL_ENERGY(), 20);
    EXPECT_EQ(obtainedCalls, 1);
    EXPECT_EQ(sound->count(SoundManager::openAward), 1);
    EXPECT_TRUE(view->boughtBtn->activeSelf());
    EXPECT_FALSE(view->obtainBtn->gameObject()->activeSelf());
    EXPECT_FALSE(view->unlockPart->activeSelf());
    runFor(0.2f);
    EXPECT_GT(view->boughtBtn->transform()->localScale().x, 1.0f) << "the badge swells";
    // By now 0.7 s have passed since the click and the swelling must have returned exactly to full
    // size.
    runFor(0.5f);
    EXPECT_FLOAT_EQ(view->boughtBtn->transform()->localScale().x, 1.0f);

    view->onClickObtain();  // bought already
    EXPECT_EQ(saved().coin, 0);
    // The coins were 0 already, so the unchanged callback count is what shows that the second
    // click did nothing.
    EXPECT_EQ(obtainedCalls, 1);
}

TEST_F(Talents, TooFewCoinsOpenTheCoinShopAndSpendNothing) {
    unlockNewTalents();
    // One coin short, the nearest case to the successful purchase above.
    career().coin = price(MORE_ENERGY) - 1;
    TalentDetailView* view = openDetail(MORE_ENERGY);
    view->onClickObtain();
    frames();
    // The list is shared by the open quick shops; exactly one must be there before its front is
    // read.
    ASSERT_EQ(QuickShopView::list.size(), 1u);
    EXPECT_EQ(QuickShopView::list.front()->type, ShopViewShowEnum::COIN);
    EXPECT_FALSE(TalentsUtil::isObtained(MORE_ENERGY));
    EXPECT_EQ(career().coin, price(MORE_ENERGY) - 1);
}

TEST_F(Talents, TheBadgeLightsWhileATalentWaitsAndGoesOutWithTheLastPurchase) {
    engine::GameObject* badge = fromBadge();
    frames(2);
    EXPECT_TRUE(badge->getComponent<engine::Image>()->enabled()) << "the badge unlocks what now holds";
    // At this level the ball-drop rule holds, which gives the badge a second talent to wait for.
    career().freeKickLevel = 10;
    unlockNewTalents();  // ball drop too, elsewhere
    // The ids are copied out first because each purchase changes the records being walked.
    std::vector<int> waiting;
    for (const K4RTalentStatusVO& t : career().talents)
        if (!t.Obtained) waiting.push_back(t.id);
    // With fewer than two waiting the loop below would not run, and the badge staying lit between
    // purchases would go unchecked.
    ASSERT_GE(waiting.size(), 2u);
    // Buys all but the last: with two waiting, one is bought here and the badge must still be lit.
    for (std::size_t i = 0; i + 1 < waiting.size(); ++i) {
        TalentsUtil::obtainTalent(waiting[i], false);
        EXPECT_TRUE(badge->getComponent<engine::Image>()->enabled());
    }
    TalentsUtil::obtainTalent(waiting.back(), false);
    // No frame runs between the purchase and this check, so the badge has to react within the call
    // and not on a later update.
    EXPECT_FALSE(badge->getComponent<engine::Image>()->enabled()) << "the last purchase puts it out at once";
}

}  // namespace
