/*
 * Runs a timed offer to undo a missed kick and reports one answer through the callback. start()
 * settles the talent draw, the hint and the ad offer, then sets the ring going; update() fills it
 * until onCDDone() answers false, while onRevive() or a rewarded ad answers true. A shop or an ad
 * request halts the ring, which later begins again from empty. Prices and choices come from the
 * revive rules applied to a new facts() snapshot.
 */
#include "ui/match/ReviveCDView.h"

#include <algorithm>

#include "career/BuffUtil.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RLeagueMatch.h"
#include "career/RemoteConfigLoader.h"
#include "career/TalentsUtil.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ADManager.h"
#include "meta/UAManager.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/TopBar.h"

using namespace screen_parts;

namespace {

const engine::Color DRAW_COLOR{1.0f, 0.82f, 0.23f, 1.0f};
const engine::Color LOSE_COLOR{0.9f, 0.25f, 0.25f, 1.0f};

void setTopBarInput(bool on) {
    TopBar* bar = TopBar::instance();
    if (auto* canvas = bar ? bar->gameObject()->getComponent<engine::Canvas>() : nullptr)
        canvas->hitTesting = on;
}

bool challengeMode() {
    return KickSession::mode == KickGameMode::EVENTS || KickSession::mode == KickGameMode::FREE_KICK;
}

}  // namespace

// If open() gives no view, the callback is dropped unheard and null comes back, so the caller gets
// no answer from it.
ReviveCDView* ReviveCDView::create(Callback callBack) {
    ReviveCDView* view = open<ReviveCDView>(LAYOUT);
    if (view) view->callBack_ = std::move(callBack);
    return view;
}

// Builds a new snapshot at each call, so a balance read after a purchase is current. Without a
// career the season, round and balances stay 0, which outside challenge mode means a price of 1
// gem unless an item or the talent makes it free.
ReviveFacts ReviveCDView::facts() const {
    ReviveFacts f;
    f.challenge = challengeMode();
    f.leagueMode = KickSession::mode == KickGameMode::LEAGUE;
    if (const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
        f.season = career->season;
        f.round = career->round;
        f.gems = career->gem;
        f.coins = career->coin;
    }
    if (const KickSession* session = KickSession::instance()) f.reviveTime = session->reviveTime;
    f.freeReviveItem = BuffUtil::freeRevive();
    f.freeByTalent = isFreeByTalent;
    return f;
}

AD_SHOW_ENUM ReviveCDView::getAdType() const {
    ReviveAdFacts f;
    if (const K4RLeagueMatch* match = K4RLeagueMatch::instance())
        f.adUsedThisMatch = match->watchedAdmobAdsForRewind || match->watchedKovaxAdsForRewind;
    f.threshold = RemoteConfigLoader::intOr(RemoteConfigLoader::ADMOB_REVIVE_ROUND, f.threshold);
    f.playedRounds = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    f.lastClickAdmobRound = lastClickAdmobRound;
    const ADManager* admob = ADManager::instance();
    const UAManager* video = UAManager::instance();
    f.admobReady = admob && admob->isRewardADLoaded();
    f.videoOrMediationReady = video && video->isRewardADLoadedWithCB();
    return f.adUsedThisMatch ? AD_SHOW_ENUM::NONE : reviveAdType(f);
}

void ReviveCDView::awake() {
    costObj_ = object(*this, "Panel/costObj");
    costTxt_ = part<engine::Text>(*this, "Panel/costObj/Text");
    cost2Obj_ = object(*this, "Panel/cost2Obj");
    cost2Txt_ = part<engine::Text>(*this, "Panel/cost2Obj/Text");
    freeObj_ = object(*this, "Panel/freeObj");
    gemTxt_ = part<engine::Text>(*this, "Panel/gems/gemTxt");
    hintTxt_ = part<engine::Text>(*this, "Panel/hintTxt");
    adObj_ = object(*this, "Panel/adObj");
    mask_ = part<engine::Image>(*this, "Panel/mask");
    onClick(this, "Panel/reviveBtn", &ReviveCDView::onRevive);
    onClick(this, "Panel/adObj/adBtn", &ReviveCDView::onAds);
}

void ReviveCDView::start() {
    K4RGlobalSession* session = K4RGlobalSession::instance();
    // Counted before the talent draw, so this screen is included: when reviveNum goes from 4 to 5,
    // the talent makes the revive free whatever the draw.
    if (session) session->reviveNum += 1;
    if (TalentsUtil::isObtained(TalentsID::FREE_REWIND) && KickSession::mode != KickGameMode::TRAINING)
        isFreeByTalent = freeReviveByTalent(engine::Random::value(), session ? session->reviveNum : 0);
    // The top bar only shows the coins and gems here: its plus buttons would open shops over the ring.
    if (TopBar* bar = TopBar::instance() ? TopBar::instance() : TopBar::create()) {
        bar->setVisible(true);
        setTopBarInput(false);
    }
    if (session) {
        gemToken_ = session->onGemChange.add([this] { onGemChange(); });
        subscribed_ = true;
    }
    // Taken after the talent draw, since both prices read isFreeByTalent through it.
    const ReviveFacts f = facts();
    const bool challenge = f.challenge;
    const int price = challenge ? reviveCostCoins(f) : reviveCostGem(f);
    // Exactly one of the three boxes shows. In an event with two revives already made and nothing
    // free, the price is 20 + 10 * 2, so cost2Obj_ shows "-40".
    show(cost2Obj_, challenge && price > 0);
    show(costObj_, !challenge && price > 0);
    show(freeObj_, price <= 0);
    setText(challenge ? cost2Txt_ : costTxt_, "-" + std::to_string(price));
    // Called by hand for the first balance, as the subscription alone shows nothing until the gems
    // change.
    onGemChange();
    hint_ = ReviveHint::NONE;
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (match) hint_ = reviveHint(match->winData, match->goals(), match->usedChances());
    if (engine::Text* hint = hintTxt_.get()) {
        hint->setText(hint_ == ReviveHint::DRAW   ? LM::getText("reviveHintDraw")
                      : hint_ == ReviveHint::LOSE ? LM::getText("reviveHintLose")
                                                  : "");
        hint->color = hint_ == ReviveHint::DRAW ? DRAW_COLOR : LOSE_COLOR;
    }
    // Decided once per screen, after hint_ and before startCountdown(), because cd() gives the
    // ring 2 seconds when the ad is offered. The entry in usedAdsForRevive keeps one chance from
    // being offered an ad revive twice.
    canUsingdAds = match && hint_ != ReviveHint::NONE && getAdType() != AD_SHOW_ENUM::NONE &&
                   !match->usedAdsForRevive.contains(match->usedChances()) && reviveUnaffordable(f);
    show(adObj_, canUsingdAds);
    startCountdown(ReviveTimes::DELAY);
}

void ReviveCDView::onGemChange() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    setText(gemTxt_, std::to_string(career ? career->gem : 0));
}

void ReviveCDView::startCountdown(float delay) {
    // The ring takes the whole length_ to go from the present fill to 1. With from_ 0 and length_
    // 1.8 it is half full 0.9 seconds after startAt_.
    from_ = fill_;
    length_ = cd();
    startAt_ = engine::Time::time() + delay;
    running_ = true;
}

void ReviveCDView::restartCountdown() {
    fill_ = 0;
    startCountdown(ReviveTimes::RESTART_DELAY);
}

void ReviveCDView::stopCountdown() {
    running_ = false;
}

void ReviveCDView::update() {
    if (!running_) return;
    // Negative during the delay, which the clamp below holds at from_; a length_ of 0 counts as
    // finished.
    const float t = length_ > 0 ? (engine::Time::time() - startAt_) / length_ : 1.0f;
    fill_ = from_ + (1.0f - from_) * std::clamp(t, 0.0f, 1.0f);
    if (engine::Image* mask = mask_.get()) mask->fillAmount = fill_;
    if (t >= 1.0f) {
        running_ = false;
        onCDDone();
    }
}

void ReviveCDView::onCDDone() {
    if (rivived) return;
    const ReviveFacts f = facts();
    const std::string event = reviveMissedEvent(f);
    if (!event.empty()) AM::instance().logEvent(event, f.reviveTime);
    answer(false);
}

void ReviveCDView::answer(bool revived) {
    // The callback is taken out first, so a second answer finds none and the local one outlasts
    // close(). The explicit null is needed because a moved-from std::function is not guaranteed to
    // be empty.
    Callback cb = std::move(callBack_);
    callBack_ = nullptr;
    close();
    if (cb) cb(revived);
}

void ReviveCDView::onRevive() {
    const ReviveFacts f = facts();
    const int gems = reviveCostGem(f);
    const int coins = reviveCostCoins(f);
    // At most one currency is short, as coins count only when no gems are due. With 1 gem due and
    // 0 held, the gem shop opens and nothing is charged; its callback merely restarts the ring, so
    // the player has to press again to pay.
    const bool gemShort = gems > 0 && f.gems < gems;
    const bool coinShort = gems == 0 && coins > 0 && f.coins < coins;
    if (gemShort || coinShort) {
        fill_ = 0;
        stopCountdown();
        QuickShopView::create(gemShort ? ShopViewShowEnum::GEM : ShopViewShowEnum::COIN,
                              whileAlive(this, [](ReviveCDView& v) { v.restartCountdown(); }));
        return;
    }
    if (rivived) return;
    // Set before the charge, so that a second press cannot pay again.
    rivived = true;
    if (gems > 0) {
        K4RGemUtil::updateGem(-gems, true);
    } else if (coins > 0) {
        K4RCoinUtil::updateCoin(-coins, true);
    }
    const std::string event = revivePaidEvent(f);
    if (!event.empty()) AM::instance().logEvent(event, f.reviveTime);
    answer(true);
}

void ReviveCDView::onAds() {
    if (!canUsingdAds || rivived) return;
    const AD_SHOW_ENUM type = getAdType();
    StageLoading::create(LM::getText("loading"), false);
    fill_ = 0;
    stopCountdown();
    // An ad that never answers: when the loading screen goes, the ring runs again as after a failed ad.
    auto timedOut = whileAlive(this, [](ReviveCDView& v) {
        // The ad may have failed before this and restarted the ring already; starting it again
        // would throw away the time that has run.
        if (!v.rivived && !v.running_) v.restartCountdown();
    });
    DelayCall::call(
        [timedOut] {
            StageLoading::remove();
            timedOut();
        },
        ReviveTimes::LOADING);
    // Read now, so the round stored on a reward is the one in which the ad was asked for.
    const int played = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    auto rewarded = whileAlive(this, [type, played](ReviveCDView& v) {
        // The match's one ad revive is used up only by an ad that rewarded, never by one asked for.
        if (K4RLeagueMatch* match = K4RLeagueMatch::instance()) {
            if (type == AD_SHOW_ENUM::KOVAX_CB_ONLY) match->watchedKovaxAdsForRewind = true;
            if (type == AD_SHOW_ENUM::ADMOB_ONLY) match->watchedAdmobAdsForRewind = true;
            // Keyed by the used chances, the same key start() looks up before it offers an ad.
            match->usedAdsForRevive[match->usedChances()] = true;
        }
        // This static outlives the view, so later screens can hold this network back until enough
        // rounds have been played.
        if (type == AD_SHOW_ENUM::ADMOB_ONLY) lastClickAdmobRound = played;
        v.rivived = true;
        v.answer(true);
    });
    auto failed = whileAlive(this, [](ReviveCDView& v) {
        // callBack_ is empty once an answer was given, so a late failure cannot start the ring of
        // a finished view.
        if (v.callBack_ && !v.running_) v.restartCountdown();
    });
    ShowAwardAdCommand().excute(
        [rewarded] {
            StageLoading::remove();
            rewarded();
        },
        [failed] {
            StageLoading::remove();
            failed();
        },
        type);
}

void ReviveCDView::onDestroy() {
    // A view destroyed before it answered ends silently: neither true nor false is reported.
    callBack_ = nullptr;
    // The handler captures a bare this, so it must not stay subscribed after the view is gone.
    if (subscribed_ && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onGemChange.remove(gemToken_);
    setTopBarInput(true);
    if (TopBar* bar = TopBar::instance()) bar->setVisible(false);
}
