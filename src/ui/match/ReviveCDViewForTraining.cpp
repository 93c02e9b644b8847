/*
 * Gives the player a short time to win back a training kick by watching an ad. start() sets the
 * ring going and update() fills it; a full ring answers false, a rewarded ad answers true. onAds()
 * halts the ring, and a failure or the end of the loading time starts it again from empty.
 */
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
#include "ui/framework/Callbacks.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/ReviveRules.h"

namespace {

// A manager that does not exist counts as having no ad.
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
    mask_ = screen_parts::part<engine::Image>(*this, "Panel/mask");
    screen_parts::onClick(this, "Panel/adObj/adBtn", &ReviveCDViewForTraining::onAds);
}

void ReviveCDViewForTraining::start() {
    startCountdown(ReviveTimes::DELAY);
}

// Each start is from empty. After start() the ring stays at 0 for 0.66 seconds and is full 2
// seconds later, 2.66 in all.
void ReviveCDViewForTraining::startCountdown(float delay) {
    fill_ = 0;
    startAt_ = engine::Time::time() + delay;
    running_ = true;
}

void ReviveCDViewForTraining::update() {
    if (!running_) return;
    const float t = (engine::Time::time() - startAt_) / ReviveTimes::TRAINING;
    fill_ = std::clamp(t, 0.0f, 1.0f);
    if (engine::Image* mask = mask_.get()) mask->fillAmount = fill_;
    if (t >= 1.0f) {
        // Cleared before the answer, so a further update() cannot report the end twice.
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
    // Moving the callback out and nulling the member limits it to one call, and the local copy
    // stays valid through close().
    Callback cb = std::move(callBack_);
    callBack_ = nullptr;
    close();
    if (cb) cb(revived);
}

void ReviveCDViewForTraining::onAds() {
    // With no ad loaded the press does nothing and the ring keeps running.
    if (rivived || !anyRewardedAd()) return;
    StageLoading::create(LM::getText("loading"), false);
    fill_ = 0;
    running_ = false;
    auto timedOut = whileAlive(this, [](ReviveCDViewForTraining& v) {
        if (!v.rivived && !v.running_) v.startCountdown(ReviveTimes::RESTART_DELAY);
    });
    DelayCall::call(
        [timedOut] {
            StageLoading::remove();
            timedOut();
        },
        ReviveTimes::LOADING);
    auto rewarded = whileAlive(this, [](ReviveCDViewForTraining& v) {
        // The chance is marked before answer(), so the callback already finds it recorded as
        // revived by ad.
        if (K4RTraningMatch* run = K4RTraningMatch::instance()) run->rewindDicByAds[run->usedChances] = true;
        v.rivived = true;
        v.answer(true);
    });
    auto failed = whileAlive(this, [](ReviveCDViewForTraining& v) {
        // Restarts only a view still waiting for its answer whose ring the timeout has not already
        // restarted.
        if (v.callBack_ && !v.running_) v.startCountdown(ReviveTimes::RESTART_DELAY);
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
        AD_SHOW_ENUM::RANDOM);
}
