#include "ui/match/ReviveCDViewForTraining.h"

#include <algorithm>

#include "career/K4RSideModeRuns.h"
#include "core/DelayCall.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "meta/ADManager.h"
#include "meta/ISManager.h"
#include "meta/ShowAdCommands.h"
#include "meta/UAManager.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/ReviveRules.h"

namespace {

bool anyRewardedAd() {
    const UAManager* video = UAManager::instance();
    const ADManager* admob = ADManager::instance();
    const ISManager* mediation = ISManager::instance();
    return (video && video->isRewardADLoaded()) || (admob && admob->isRewardADLoaded()) ||
           (mediation && mediation->isRewardADLoaded());
}

}  // namespace

ReviveCDViewForTraining* ReviveCDViewForTraining::create(Callback callBack) {
    ReviveCDViewForTraining* view = open<ReviveCDViewForTraining>(LAYOUT);
    if (view) view->callBack_ = std::move(callBack);
    return view;
}

void ReviveCDViewForTraining::awake() {
    onClick("Panel/adObj/adBtn", [this] { onAds(); });
}

void ReviveCDViewForTraining::start() {
    startCountdown(ReviveTimes::DELAY);
}

void ReviveCDViewForTraining::startCountdown(float delay) {
    fill_ = 0;
    startAt_ = engine::Time::time() + delay;
    running_ = true;
}

void ReviveCDViewForTraining::update() {
    if (!running_) return;
    const float t = (engine::Time::time() - startAt_) / ReviveTimes::TRAINING;
    fill_ = std::clamp(t, 0.0f, 1.0f);
    if (engine::Image* mask = child<engine::Image>("Panel/mask")) mask->fillAmount = fill_;
    if (t >= 1.0f) {
        running_ = false;
        onCDDone();
    }
}

void ReviveCDViewForTraining::onCDDone() {
    if (rivived) return;
    AM::instance().logEvent("training_revive_by_ads");
    answer(false);
}

void ReviveCDViewForTraining::answer(bool revived) {
    Callback cb = std::move(callBack_);
    callBack_ = nullptr;
    close();
    if (cb) cb(revived);
}

void ReviveCDViewForTraining::onAds() {
    if (rivived || !anyRewardedAd()) return;
    StageLoading::create(LM::getText("loading"), false);
    fill_ = 0;
    running_ = false;
    engine::Ref<ReviveCDViewForTraining> self(this);
    DelayCall::call(
        [self] {
            StageLoading::remove();
            if (self && !self->destroyed() && !self->rivived && !self->running_)
                self->startCountdown(ReviveTimes::RESTART_DELAY);
        },
        ReviveTimes::LOADING);
    ShowAwardAdCommand().excute(
        [self] {
            StageLoading::remove();
            if (!self || self->destroyed()) return;
            if (K4RTraningMatch* run = K4RTraningMatch::instance())
                run->rewindDicByAds[run->usedChances] = true;
            self->rivived = true;
            self->answer(true);
        },
        [self] {
            StageLoading::remove();
            if (self && !self->destroyed() && self->callBack_ && !self->running_)
                self->startCountdown(ReviveTimes::RESTART_DELAY);
        },
        AD_SHOW_ENUM::RANDOM);
}
