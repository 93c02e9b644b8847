// The daily gift: the draw and its filters, the claim count and its bonuses, paid and saved when the
// gift opens (once, whoever opens it, and kept when the app ends on it), and the second gift of an ad,
// paid and saved at the reward.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/GMTTimer.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemVO.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Clock.h"
#include "ui/economy/EconomyTest.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/DailyAwardRules.h"
#include "ui/hub/DayRender.h"

namespace {

// A fixed server time for the daily tests. They step from it by 86399 and 86400 seconds, so the
// edge of a day is hit exactly, whatever the machine's own clock says.
constexpr std::int64_t kServerNow = 2'000'000'000;

// Builds a row with just the fields these draws are tested on. The third argument goes into
// freeRevive, and whatever is not set keeps ItemVO's default.
ItemVO item(int id, int price, bool flagged = false, bool deprecated = false) {
    ItemVO v;
    v.id = id;
    v.price = price;
    v.freeRevive = flagged;
    v.deprecated = deprecated;
    return v;
}

// Returns pointers into the caller's rows and copies nothing. The vector must therefore be a named
// one that outlives the draws and does not grow, since a reallocation would leave the pointers
// dangling.
std::vector<const ItemVO*> table(const std::vector<ItemVO>& rows) {
    std::vector<const ItemVO*> out;
    for (const ItemVO& r : rows)
        out.push_back(&r);
    return out;
}

TEST(DailyAwardDraw, RangesFiltersAndCounts) {
    // Items 2 and 9 are plain rows, 5 is flagged and 3 is deprecated. Ids 1 and 8 are in no row,
    // so when a case expects them they can only come from a replacement made by the draw, not from
    // the table.
    const std::vector<ItemVO> rows = {item(2, 20), item(5, 40, true), item(9, 150), item(3, 25, false, true)};
    struct Case {
        const char* name;
        int season, round;
        std::set<int> ids;  // the items a draw may give
    };
    for (const Case& c : {Case{"first rounds", 0, 3, {2, 8, 9}}, Case{"from round 4", 0, 4, {1, 2, 8, 9}},
                          Case{"after round 10", 0, 11, {2, 5, 9}}, Case{"second season", 1, 2, {2, 5, 9}}}) {
        SCOPED_TRACE(c.name);
        // Reseeded for each case, so a case sees the same random sequence whatever ran before it.
        // The exact set comparisons below need that: a rare value missed by chance would fail
        // them.
        engine::Random::InitState(11);
        K4RGlobalStatusVO career;
        career.season = c.season;
        career.round = c.round;
        std::set<int> ids, coins, gems;
        // The sets must come out equal, not merely contained, so there have to be enough draws for
        // each allowed value to turn up at least once.
        for (int i = 0; i < 300; ++i) {
            const DailyGift g = DailyAwardRules::draw(table(rows), &career);
            ids.insert(g.itemID);
            coins.insert(g.coins);
            gems.insert(g.gems);
            // The equality works both ways. Item 9 costs 150 and must come as a single piece, and
            // any other item must not; with the range checked next, the others come in twos or
            // threes.
            EXPECT_EQ(g.itemNum == 1, g.itemID == 9) << "one piece only of an item of 100 coins or more";
            EXPECT_TRUE(g.itemNum >= 1 && g.itemNum <= 3);
        }
        EXPECT_EQ(ids, c.ids) << "never a deprecated item; early, the strong ones are replaced";
        EXPECT_EQ(coins, (std::set<int>{30, 40, 50}));
        EXPECT_EQ(gems, (std::set<int>{2, 3}));
    }
}

TEST(DailyAwardDraw, AnEmptyItemTableGivesNoItem) {
    // The only row is deprecated, so this table has a row but nothing left to draw from after the
    // filter.
    const std::vector<ItemVO> rows = {item(3, 25, false, true)};
    // An empty table and a fully filtered one must end alike, with id 0 and count 0, while the
    // coins are still given. The null career shows that a draw does not need one.
    for (const std::vector<const ItemVO*>& items : {std::vector<const ItemVO*>{}, table(rows)}) {
        const DailyGift g = DailyAwardRules::draw(items, nullptr);
        EXPECT_EQ(g.itemID, 0);
        EXPECT_EQ(g.itemNum, 0);
        EXPECT_GE(g.coins, 30);
    }
}

class DailyAward : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Every time server setting points at the local machine before the timer is added, so no
        // test waits for an outside server. The time comes from setServerTime instead.
        for (const char* key : GMTTimer::URL_SETTINGS)
            platform::SettingsStore::shared().setString(key, "http://127.0.0.1:9/");
        clock = world.createObject("GMTTimer")->addComponent<GMTTimer>();
        frames();
        setServerTime(kServerNow);
        // Twelve matches clear the award's condition on league matches played: the start queue's
        // cases refuse the award at 4 and give it at 5.
        career().playedTotalLeagueMatchs = 12;
        K4RGlobalCookie::saveCurrentLeague();
    }
    // The two fields form a pair: t is the server time at this monotonic moment. Setting one
    // without the other would shift the time by the age of the old value.
    void setServerTime(std::int64_t t) {
        clock->startServerTime = t;
        clock->startClientTime = platform::Clock::monotonicSeconds();
    }
    // Opens a daily gift and runs it until it has opened.
    DailyAwardResultView* claim() {
        // Null means that create refused, as it does while another daily gift is open. A non-null
        // result says only that the page was created: one refused at payment closes again, so
        // don't read its fields then.
        DailyAwardResultView* view = DailyAwardResultView::create(false, nullptr);
        if (!view) return nullptr;
        frames();
        // The extra 0.05 s carries the run past the end of the shake, so the frame that opens the
        // box has surely been run.
        runFor(DailyAwardResultView::SHAKE_DELAY + DailyAwardResultView::SHAKE_SECONDS + 0.05f);
        return view;
    }
    int items(int id) const { return K4RItemUtil::getItemNum(id); }

    GMTTimer* clock = nullptr;
};

TEST_F(DailyAward, ClaimsCountWithTheThirdAndSeventhBonuses) {
    // loginDays is the count before the claim, so 2 stands for the third claim and 6 for the
    // seventh. A draw of 40 coins on the third shows "40 + 300" and adds 340 to the save.
    struct Case {
        int loginDays;
        std::string coinSuffix, gemSuffix;
        int extraCoins, extraGems;
        bool strip;
    };
    for (const Case& c : {Case{0, "", "", 0, 0, true}, Case{2, " + 300", "", 300, 0, true},
                          Case{6, "", " + 30", 0, 30, true}, Case{7, "", "", 0, 0, false}}) {
        SCOPED_TRACE(c.loginDays);
        career().loginDays = c.loginDays;
        // Clears the stamp left by the previous case. All cases run at the same server time, so
        // without this the second one would be refused as already claimed.
        career().dailyAwardTime = 0;
        K4RGlobalCookie::saveCurrentLeague();
        // Taken after the save, so the later differences hold nothing but what the gift paid.
        const K4RGlobalStatusVO before = saved();
        DailyAwardResultView* view = DailyAwardResultView::create(false, nullptr);
        ASSERT_NE(view, nullptr);
        frames(2);
        EXPECT_EQ(view->coinTxt->text(), std::to_string(view->coins) + c.coinSuffix);
        EXPECT_EQ(view->gemTxt->text(), std::to_string(view->gems) + c.gemSuffix);
        EXPECT_EQ(view->lianxuObj->activeSelf(), c.strip);
        EXPECT_FALSE(view->btn->interactable()) << "closed while the box shakes";
        // With seven claims behind the player the strip is hidden, so there is no cell for today
        // to look at.
        if (c.strip) {
            auto* today =
                view->lianxuObj->transform()->child(c.loginDays)->gameObject()->getComponent<DayRender>();
            // Children count from 0 and days from 1: with loginDays 2, today is child 2 and shows
            // day 3.
            EXPECT_EQ(today->day(), c.loginDays + 1);
            EXPECT_TRUE(today->transform()->find("circle")->gameObject()->activeSelf());
            EXPECT_EQ(today->doneImg->color, DayRender::TODO_COLOR);
        }
        EXPECT_EQ(saved().coin, before.coin) << "nothing paid before the gift opens";

        runFor(DailyAwardResultView::SHAKE_DELAY + DailyAwardResultView::SHAKE_SECONDS + 0.05f);
        ASSERT_TRUE(view->opened());
        EXPECT_TRUE(view->btn->interactable());
        EXPECT_EQ(sound->count(SoundManager::openAward), 1);
        const K4RGlobalStatusVO after = saved();
        // The bonus is added to the drawn amount in the same save, and the screen's text names the
        // two separately.
        EXPECT_EQ(after.coin, before.coin + view->coins + c.extraCoins);
        EXPECT_EQ(after.gem, before.gem + view->gems + c.extraGems);
        EXPECT_EQ(after.loginDays, c.loginDays + 1);
        EXPECT_DOUBLE_EQ(after.dailyAwardTime, static_cast<double>(kServerNow));
        if (c.strip) {
            // One more round of frames lets the strip redraw itself from the new count before its
            // color is read.
            frames();
            auto* today =
                view->lianxuObj->transform()->child(c.loginDays)->gameObject()->getComponent<DayRender>();
            EXPECT_EQ(today->doneImg->color, DayRender::DONE_COLOR) << "today claimed";
        }
        view->onClose();
        // The close takes effect over the next frames. Until then openDaily could still return
        // this page, and the next case's create would be refused.
        frames();
        EXPECT_EQ(DailyAwardResultView::openDaily(), nullptr);
        EXPECT_EQ(saved().coin, after.coin) << "closing pays nothing more";
        // The sound log runs on across cases, so it is emptied here to keep the count of one true
        // for the next case.
        sound->played.clear();
    }
}

TEST_F(DailyAward, OneDayPaysOnceWhoeverOpensIt) {
    const int coins = saved().coin;
    DailyAwardResultView* first = DailyAwardResultView::create(false, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DailyAwardResultView::create(false, nullptr), nullptr) << "the queue and the more page";
    frames();
    runFor(3.2f);
    // Copied while the page still exists, as it is gone after the close and the frames that
    // follow.
    const int paid = first->coins;
    first->onClose();
    // A second close in the same frame, like a double tap, must neither pay again nor break on a
    // page already closing.
    first->onClose();
    frames();
    EXPECT_EQ(saved().coin, coins + paid);

    // A screen opened on a stale due check is refused when it would pay.
    DailyAwardResultView* again = claim();
    ASSERT_NE(again, nullptr);
    frames();
    EXPECT_EQ(DailyAwardResultView::openDaily(), nullptr) << "closed without showing a gift";
    EXPECT_EQ(saved().coin, coins + paid);
    // The refused claim leaves the count alone as well: still one, from the first gift.
    EXPECT_EQ(saved().loginDays, 1);

    // One second short of a full day since the stamp is not yet due; exactly 86400 seconds is.
    setServerTime(kServerNow + 86399);
    EXPECT_FALSE(DailyAwardRules::due(clock, saved().dailyAwardTime));
    setServerTime(kServerNow + 86400);
    EXPECT_TRUE(DailyAwardRules::due(clock, saved().dailyAwardTime));
    claim();
    EXPECT_EQ(saved().loginDays, 2);
    EXPECT_DOUBLE_EQ(saved().dailyAwardTime, static_cast<double>(kServerNow + 86400));
}

TEST_F(DailyAward, EndingTheAppOnTheOpenGiftKeepsItAndDrawsNoOther) {
    // The whole career is kept, items included, because the number of pieces held before the gift
    // is needed further down.
    const K4RGlobalStatusVO before = saved();
    DailyAwardResultView* view = claim();
    ASSERT_NE(view, nullptr);
    // The order of the values matters: coins, item id, item count, gems. All are plain numbers, so
    // a swapped pair would still compile.
    const DailyGift gift{view->coins, view->itemID, view->itemNum, view->gems};
    // Read before the reset, while a career is still loaded to name its slot.
    const std::string slot = K4RGlobalCookie::current_data_name();
    K4RGlobalCookie::reset();  // the process ends here
    // Loads the career again from its slot file, so every check below reads what was written to
    // disk and not what was left in memory.
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(slot));
    EXPECT_EQ(career().coin, before.coin + gift.coins);
    EXPECT_EQ(career().gem, before.gem + gift.gems);
    EXPECT_EQ(
        items(gift.itemID), gift.itemNum + [&] {
            // Looks up how many pieces the player had before, or 0 when the item was not held.
            // With 2 held and a gift of 3, the reloaded career must show 5.
            for (const K4RItemVO& i : before.items)
                if (i.id == gift.itemID) return i.num;
            return 0;
        }());
    EXPECT_EQ(career().loginDays, 1);
    EXPECT_FALSE(DailyAwardRules::due(clock, career().dailyAwardTime)) << "no new gift on the next start";
}

TEST_F(DailyAward, TheAdButtonRefusesWithoutAVideoAndOtherwiseGivesAnUnstampedGift) {
    DailyAwardResultView* view = claim();
    ASSERT_NE(view, nullptr);
    // No ads have been started at this point, so the button has no video to offer: it shows the
    // message and locks itself.
    view->onAds();
    frames();
    EXPECT_EQ(alertText(), LM::getText("noAdsForNow"));
    EXPECT_FALSE(view->adsBtn->interactable());
    EXPECT_EQ(DailyAwardResultView::openDaily(), view) << "the daily gift stays open";
    view->onClose();
    frames();

    const K4RGlobalStatusVO stamped = saved();
    // A day later, so that a new daily gift can be claimed. The stamped snapshot above is the base
    // for what both gifts add.
    setServerTime(kServerNow + 86400);
    startAds("reward");
    DailyAwardResultView* daily = claim();
    ASSERT_NE(daily, nullptr);
    const int dailyCoins = daily->coins;
    const int dailyGems = daily->gems;  // the reward closes this page
    daily->onAds();
    // These frames let the reward arrive, the daily page close and the second page open.
    frames(3);
    DailyAwardResultView* second =
        world.find("DailyAwardResultView")
            ? world.find("DailyAwardResultView")->getComponent<DailyAwardResultView>()
            : nullptr;
    ASSERT_NE(second, nullptr) << "the reward opens the second gift";
    EXPECT_TRUE(second->isFromAds);
    // The second gift offers no further video, so one claim cannot be stretched into a chain of ad
    // gifts.
    EXPECT_FALSE(second->adsBtn->gameObject()->activeSelf());
    EXPECT_FALSE(second->opened());
    // Paid and saved at the reward: the app may end while the box still shakes.
    const K4RGlobalStatusVO rewarded = saved();
    // The save holds both gifts already. If the daily gave 30 and the ad gift 50, the coins are 80
    // above the snapshot although the second box is still closed.
    EXPECT_EQ(rewarded.coin, stamped.coin + dailyCoins + second->coins);
    EXPECT_EQ(rewarded.gem, stamped.gem + dailyGems + second->gems);
    runFor(3.2f);
    EXPECT_TRUE(second->opened());
    const K4RGlobalStatusVO after = saved();
    EXPECT_EQ(after.coin, rewarded.coin) << "paid once";
    // Two gifts were paid but only the daily one counts: the login count rises by one and the
    // stamp stays that of the daily claim.
    EXPECT_EQ(after.loginDays, stamped.loginDays + 1) << "the ad gift counts no claim";
    EXPECT_DOUBLE_EQ(after.dailyAwardTime, static_cast<double>(kServerNow + 86400));
}

}  // namespace
