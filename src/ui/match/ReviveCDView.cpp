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
#include "ui/framework/StageLoading.h"
#include "ui/framework/TopBar.h"

namespace {

constexpr const char* MASK = "Panel/mask";
const engine::Color DRAW_COLOR{1.0f, 0.82f, 0.23f, 1.0f};
const engine::Color LOSE_COLOR{0.9f, 0.25f, 0.25f, 1.0f};

void setTopBarInput(bool on) {
    TopBar* bar = TopBar::instance();
    if (auto* canvas = bar ? bar->gameObject()->getComponent<engine::Canvas>() : nullptr)
        canvas->hitTesting = on;
}

}  // namespace

ReviveCDView* ReviveCDView::create(Callback callBack) {
    ReviveCDView* view = open<ReviveCDView>(LAYOUT);
    if (view) view->callBack_ = std::move(callBack);
    return view;
}

ReviveFacts ReviveCDView::facts() const {
    ReviveFacts f;
    f.challenge = isChallengeMatch(KickSession::mode);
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
    f.threshold = RemoteConfigLoader::haveValue("adMobReviveRound")
                      ? RemoteConfigLoader::getIntValue("adMobReviveRound")
                      : 4;
    f.playedRounds = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    f.lastClickAdmobRound = lastClickAdmobRound;
    const ADManager* admob = ADManager::instance();
    const UAManager* video = UAManager::instance();
    f.admobReady = admob && admob->isRewardADLoaded();
    f.videoOrMediationReady = video && video->isRewardADLoadedWithCB();
    return f.adUsedThisMatch ? AD_SHOW_ENUM::NONE : reviveAdType(f);
}

void ReviveCDView::awake() {
    onClick("Panel/reviveBtn", [this] { onRevive(); });
    onClick("Panel/adObj/adBtn", [this] { onAds(); });
}

void ReviveCDView::start() {
    K4RGlobalSession* session = K4RGlobalSession::instance();
    if (session) session->reviveNum += 1;
    if (TalentsUtil::isObtained(2) && KickSession::mode != KickGameMode::TRAINING)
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
    const ReviveFacts f = facts();
    const bool challenge = f.challenge;
    const int price = challenge ? reviveCostCoins(f) : reviveCostGem(f);
    show("Panel/cost2Obj", challenge && price > 0);
    show("Panel/costObj", !challenge && price > 0);
    show("Panel/freeObj", price <= 0);
    setText(challenge ? "Panel/cost2Obj/Text" : "Panel/costObj/Text", "-" + std::to_string(price));
    onGemChange();
    hint_ = ReviveHint::NONE;
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (match) hint_ = reviveHint(match->winData, match->goals(), match->usedChances());
    engine::Text* hint = child<engine::Text>("Panel/hintTxt");
    if (hint) {
        hint->setText(hint_ == ReviveHint::DRAW   ? LM::getText("reviveHintDraw")
                      : hint_ == ReviveHint::LOSE ? LM::getText("reviveHintLose")
                                                  : "");
        hint->color = hint_ == ReviveHint::DRAW ? DRAW_COLOR : LOSE_COLOR;
    }
    canUsingdAds = match && hint_ != ReviveHint::NONE && getAdType() != AD_SHOW_ENUM::NONE &&
                   !match->usedAdsForRevive.contains(match->usedChances()) && reviveUnaffordable(f);
    show("Panel/adObj", canUsingdAds);
    startCountdown(ReviveTimes::DELAY);
}

void ReviveCDView::onGemChange() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    setText("Panel/gems/gemTxt", std::to_string(career ? career->gem : 0));
}

void ReviveCDView::startCountdown(float delay) {
    from_ = fill_;
    length_ = cd();
    startAt_ = engine::Time::time() + delay;
    running_ = true;
}

void ReviveCDView::stopCountdown() {
    running_ = false;
}

void ReviveCDView::update() {
    if (!running_) return;
    const float t = length_ > 0 ? (engine::Time::time() - startAt_) / length_ : 1.0f;
    fill_ = from_ + (1.0f - from_) * std::clamp(t, 0.0f, 1.0f);
    if (engine::Image* mask = child<engine::Image>(MASK)) mask->fillAmount = fill_;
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
    Callback cb = std::move(callBack_);
    callBack_ = nullptr;
    close();
    if (cb) cb(revived);
}

void ReviveCDView::onRevive() {
    const ReviveFacts f = facts();
    const int gems = reviveCostGem(f);
    const int coins = reviveCostCoins(f);
    const bool gemShort = gems > 0 && f.gems < gems;
    const bool coinShort = gems == 0 && coins > 0 && f.coins < coins;
    if (gemShort || coinShort) {
        fill_ = 0;
        stopCountdown();
        engine::Ref<ReviveCDView> self(this);
        QuickShopView::create(gemShort ? ShopViewShowEnum::GEM : ShopViewShowEnum::COIN, [self] {
            if (!self || self->destroyed()) return;
            self->fill_ = 0;
            self->startCountdown(ReviveTimes::RESTART_DELAY);
        });
        return;
    }
    if (rivived) return;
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
    engine::Ref<ReviveCDView> self(this);
    // An ad that never answers: when the loading screen goes, the ring runs again as after a failed ad.
    DelayCall::call(
        [self] {
            StageLoading::remove();
            if (self && !self->destroyed() && !self->rivived && !self->running_) {
                self->fill_ = 0;
                self->startCountdown(ReviveTimes::RESTART_DELAY);
            }
        },
        ReviveTimes::LOADING);
    const int played = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    ShowAwardAdCommand().excute(
        [self, type, played] {
            StageLoading::remove();
            if (!self || self->destroyed()) return;
            // The match's one ad revive is used up only by an ad that rewarded, never by one asked for.
            if (K4RLeagueMatch* match = K4RLeagueMatch::instance()) {
                if (type == AD_SHOW_ENUM::KOVAX_CB_ONLY) match->watchedKovaxAdsForRewind = true;
                if (type == AD_SHOW_ENUM::ADMOB_ONLY) match->watchedAdmobAdsForRewind = true;
                match->usedAdsForRevive[match->usedChances()] = true;
            }
            if (type == AD_SHOW_ENUM::ADMOB_ONLY) lastClickAdmobRound = played;
            self->rivived = true;
            self->answer(true);
        },
        [self] {
            StageLoading::remove();
            if (!self || self->destroyed() || !self->callBack_ || self->running_) return;
            self->fill_ = 0;
            self->startCountdown(ReviveTimes::RESTART_DELAY);
        },
        type);
}

void ReviveCDView::onScreenDestroy() {
    callBack_ = nullptr;
    if (subscribed_ && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onGemChange.remove(gemToken_);
    setTopBarInput(true);
    if (TopBar* bar = TopBar::instance()) bar->setVisible(false);
}
