/*
 * Runs a gift box from the draw to the payment. For the daily gift, start draws the amounts and
 * schedules showAward, which pays them, swaps the box for its contents and enables the buttons.
 * For an ad's gift, openAdGift draws and pays first, then copies the amounts into a new screen
 * whose paid_ flag makes start and pay skip that work. The flags opened_, paid_ and closed_ only
 * ever turn true, and keep a step from happening twice.
 */
#include "ui/hub/DailyAwardResultView.h"

#include <string>
#include <utility>

#include "career/GMTTimer.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RItemUtil.h"
#include "career/config/ItemConfProxy.h"
#include "engine/core/Log.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/RewardedAd.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/Shaker.h"
#include "ui/hub/DayRender.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

DailyAwardResultView* DailyAwardResultView::create(bool isFromAds, std::function<void()> callBack) {
    // An ad's gift neither checks nor takes openDaily_, so it does not block a daily gift.
    if (!isFromAds && openDaily_) {
        engine::Log::warning("the daily gift is already open");
        return nullptr;
    }
    auto* view = HubLayouts::create<DailyAwardResultView>(LAYOUT);
    if (!view) return nullptr;
    view->isFromAds = isFromAds;
    view->callBack = std::move(callBack);
    if (!isFromAds) openDaily_ = view;
    return view;
}

DailyAwardResultView* DailyAwardResultView::openAdGift() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) {
        engine::Log::error("no career for the ad's gift");
        return nullptr;
    }
    const DailyGift gift = DailyAwardRules::draw(ItemConfProxy::instance().itemList(), career);
    payGift(gift);
    K4RGlobalCookie::saveCurrentLeague();
    DailyAwardResultView* view = create(true, nullptr);
    if (!view) {
        engine::Log::error("the ad's gift was paid but its screen could not open");
        return nullptr;
    }
    // The amounts and paid_ have to be in place before start runs; otherwise start would draw a
    // second gift and show amounts other than those paid.
    view->coins = gift.coins;
    view->itemID = gift.itemID;
    view->itemNum = gift.itemNum;
    view->gems = gift.gems;
    view->paid_ = true;
    return view;
}

void DailyAwardResultView::awake() {
    coinTxt = part<engine::Text>(*this, "awardPart/coin/coinTxt");
    itemNumTxt = part<engine::Text>(*this, "awardPart/item/itemNumTxt");
    gemTxt = part<engine::Text>(*this, "awardPart/gem/gemTxt");
    itemIcon = part<engine::Image>(*this, "awardPart/item/itemIcon");
    particle = object(*this, "awardPart/particle");
    lianxuObj = object(*this, "lianxuObj");
    aniPart = object(*this, "aniPart");
    awardPart = object(*this, "awardPart");
    btn = onClick(this, "btn", &DailyAwardResultView::onClose);
    adsBtn = onClick(this, "adsBtn", &DailyAwardResultView::onAds);
}

void DailyAwardResultView::start() {
    if (!paid_) setAward();
    showGift();
    show(aniPart, true);
    show(awardPart, false);
    setButtons(false);
    // Only the daily gift offers the ad, so an ad's gift cannot lead to another.
    show(engine::Ref<engine::GameObject>(adsBtn ? adsBtn->gameObject() : nullptr), !isFromAds);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // For a daily gift loginDays does not yet include this claim, so 0 to 6 show the strip for
    // claims one to seven. An ad's gift after the seventh claim already sees 7 and hides it.
    const bool strip = career && career->loginDays < DailyAwardRules::STRIP_DAYS;
    show(lianxuObj, strip);
    if (strip) refreshDays();
    invoke(
        "shake",
        [this] {
            engine::GameObject* box = aniPart.get();
            if (box && box->transform()->childCount() > 0) {
                auto* shaker = box->transform()->child(0)->gameObject()->addComponent<Shaker>();
                // The screen opens the box itself, on its own timer.
                shaker->time = SHAKE_SECONDS + 1;
            }
        },
        SHAKE_DELAY);
    // The box starts shaking at 0.6 seconds and opens at 0.6 + 2.5 = 3.1 seconds.
    invoke(
        "showAward", [this] { showAward(); }, SHAKE_DELAY + SHAKE_SECONDS);
}

void DailyAwardResultView::onDestroy() {
    // An ad's gift being destroyed must not clear the entry of a daily screen, hence the
    // comparison.
    if (openDaily_ == this) openDaily_.reset();
}

void DailyAwardResultView::setAward() {
    const DailyGift gift =
        DailyAwardRules::draw(ItemConfProxy::instance().itemList(), K4RGlobalCookie::currentLeagueData());
    coins = gift.coins;
    itemID = gift.itemID;
    itemNum = gift.itemNum;
    gems = gift.gems;
}

void DailyAwardResultView::showGift() {
    std::string coinText = std::to_string(coins);
    std::string gemText = std::to_string(gems);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Claim bonuses belong to the daily gift alone. With loginDays 2 this is claim 3, so a draw of
    // 40 coins reads "40 + 300"; pay works out the same bonus after raising the count.
    if (!isFromAds && career) {
        // loginDays still counts the claims before this one.
        if (int extra = DailyAwardRules::bonusCoins(career->loginDays + 1))
            coinText += " + " + std::to_string(extra);
        if (int extra = DailyAwardRules::bonusGems(career->loginDays + 1))
            gemText += " + " + std::to_string(extra);
    }
    setText(coinTxt, coinText);
    setText(gemTxt, gemText);
    setText(itemNumTxt, std::to_string(itemNum));
    if (const ItemVO* item = itemID ? ItemConfProxy::instance().getItemVOByID(itemID) : nullptr)
        showSprite(itemIcon.get(), item->iconPath());
    // A table with nothing to draw gives no item: its place stays empty.
    if (engine::Image* icon = itemIcon.get()) {
        engine::Transform* holder = icon->transform()->parent();
        (holder ? holder->gameObject() : icon->gameObject())->setActive(itemID != 0);
    }
    show(particle, false);
}

void DailyAwardResultView::setButtons(bool on) {
    if (engine::Button* b = btn.get()) b->setInteractable(on);
    if (engine::Button* b = adsBtn.get()) b->setInteractable(on);
}

void DailyAwardResultView::showAward() {
    if (opened_) return;
    opened_ = true;
    if (!pay()) {
        // Another screen claimed this day meanwhile: nothing to show.
        closed_ = true;
        world().destroy(gameObject());
        return;
    }
    show(aniPart, false);
    show(awardPart, true);
    show(particle, true);
    setButtons(true);
    SoundManager::playSound(SoundManager::openAward, 0, 1, 1);
    // pay has just raised loginDays, so the strip is refreshed to colour the claimed day as done.
    if (!isFromAds && lianxuObj && lianxuObj->activeSelf()) refreshDays();
}

// True means the gift is paid, now or earlier. False means nothing was paid, and showAward then
// removes the screen.
bool DailyAwardResultView::pay() {
    if (paid_) return true;
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return false;
    // A server clock that is not ready also counts as not due, so no gift is paid without a valid
    // time to stamp it with.
    if (!isFromAds && !DailyAwardRules::due(GMTTimer::instance(), career->dailyAwardTime)) {
        engine::Log::warning("the daily gift of this day is already claimed");
        return false;
    }
    // Set ahead of the payments so that a repeated call returns early instead of paying again.
    paid_ = true;
    payGift({coins, itemID, itemNum, gems});
    if (!isFromAds) {
        career->dailyAwardTime = GMTTimer::instance()->nowServerSeconds();
        // The bonuses go by the count including this claim, so it is raised first: 6 becomes 7 and
        // brings 30 gems.
        career->loginDays += 1;
        if (int extra = DailyAwardRules::bonusCoins(career->loginDays)) K4RCoinUtil::updateCoin(extra, false);
        if (int extra = DailyAwardRules::bonusGems(career->loginDays)) K4RGemUtil::updateGem(extra, false);
    }
    // A single save after all the changes keeps the gift, the stamp and the count together.
    K4RGlobalCookie::saveCurrentLeague();
    return true;
}

void DailyAwardResultView::payGift(const DailyGift& gift) {
    K4RCoinUtil::updateCoin(gift.coins, false);
    K4RGemUtil::updateGem(gift.gems, false);
    if (gift.itemID != 0 && gift.itemNum > 0) K4RItemUtil::addItem(gift.itemID, gift.itemNum, false);
}

void DailyAwardResultView::refreshDays() {
    engine::GameObject* strip = lianxuObj.get();
    if (!strip) return;
    int day = 0;
    // Children without a DayRender use up no number, so the cells count 1, 2, 3 in child order
    // whatever stands between them.
    for (engine::Transform* t : strip->transform()->children()) {
        auto* cell = t->gameObject()->getComponent<DayRender>();
        if (!cell) continue;
        // Must precede setData: the cell places its circle just once, by this flag.
        cell->forAdGift = isFromAds;
        cell->setData(++day);
    }
}

void DailyAwardResultView::onClose() {
    // Before the box opens a daily gift is still unpaid, and closing then would drop it.
    if (!opened_ || closed_) return;
    closed_ = true;
    world().destroy(gameObject());
}

void DailyAwardResultView::onAds() {
    if (!opened_ || closed_) return;
    if (!RewardedAd::ready()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        // Stays off for the rest of this screen's life, since only showAward enables the buttons
        // and it does so once.
        if (engine::Button* b = adsBtn.get()) b->setInteractable(false);
        return;
    }
    // This screen goes before the video starts; the reward callback captures nothing of it and
    // opens a new screen.
    onClose();
    RewardedAd::show([] { DailyAwardResultView::openAdGift(); });
}
