/*
 * Runs one ad network from the component's frame callbacks and turns its answers into the game's
 * reward and skip callbacks. start() registers the listener and asks for an ad of both kinds;
 * update() polls the network, and onNetwork() runs from inside that poll. A failed load is tried
 * again after RETRY seconds, and a finished show loads the same kind again. A duplicate instance
 * takes no part in this.
 */
#include "meta/UAManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "meta/AdRules.h"
#include "meta/ISManager.h"
#include "platform/SettingsStore.h"

using Kind = platform::AdNetwork::Kind;
using Result = platform::AdNetwork::Result;

void UAManager::awake() {
    PersistentSingleton::awake();
    if (isDuplicate()) {
        setEnabled(false);
        return;
    }
    androidGameId = platform::SettingsStore::shared().getString(GAME_ID_SETTING, "");
}

void UAManager::start() {
    if (isDuplicate()) return;
    // The listener goes through a Ref instead of a bare this, and ignores an answer when the Ref
    // gives null.
    engine::Ref<UAManager> self(this);
    network_.setListener([self](Kind kind, Result result) {
        if (UAManager* me = self.get()) me->onNetwork(kind, result);
    });
    load(Kind::Interstitial);
    load(Kind::Rewarded);
}

void UAManager::update() {
    if (!isDuplicate()) network_.poll();
}

bool UAManager::isFullADLoaded() const {
    return network_.isLoaded(Kind::Interstitial);
}

bool UAManager::isRewardADLoaded() const {
    return AdRules::developmentRun() || network_.isLoaded(Kind::Rewarded);
}

bool UAManager::isRewardADLoadedWithCB() const {
    if (isRewardADLoaded()) return true;
    const ISManager* mediation = ISManager::instance();
    return mediation && mediation->isRewardADLoaded();
}

void UAManager::showFullAD() {
    if (!isFullADLoaded()) {
        engine::Log::debug("full video not ready");
        return;
    }
    network_.show(Kind::Interstitial);
}

// Neither callback is called when no video is loaded, so callers ask isRewardADLoaded() first. A
// development run pays here without touching the stored handlers.
void UAManager::showRewardAD(std::function<void()> callBack, std::function<void()> failOrSkip) {
    if (AdRules::developmentRun()) {
        if (callBack) callBack();
        return;
    }
    if (!network_.isLoaded(Kind::Rewarded)) {
        engine::Log::debug("reward video not ready");
        return;
    }
    onRewardHandler = std::move(callBack);
    onSkipOrFailHandler = std::move(failOrSkip);
    // Cleared before each show; left true from an earlier video, it would make a skip of this one
    // go unreported.
    rewardPaid_ = false;
    network_.show(Kind::Rewarded);
}

void UAManager::load(Kind kind) {
    network_.load(kind);
}

void UAManager::onNetwork(Kind kind, Result result) {
    if (result == Result::LoadFailed) {
        invoke(
            kind == Kind::Rewarded ? "retryRewarded" : "retryFull", [this, kind] { load(kind); }, RETRY);
        return;
    }
    if (result == Result::Loaded) return;
    if (kind == Kind::Rewarded) {
        if (result == Result::Rewarded) {
            engine::Log::debug("The ad was successfully shown.");
            rewardPaid_ = true;
            // The handler is emptied before it runs, so one show pays at most once.
            if (auto done = std::exchange(onRewardHandler, nullptr)) done();
            return;
        }
        // A video watched to its end gives Rewarded and then Closed. The Closed finds rewardPaid_
        // true and only drops the skip handler; a Closed with no reward before it counts as a
        // skip.
        if (!rewardPaid_) {
            engine::Log::debug(result == Result::Closed ? "The ad was skipped before reaching the end."
                                                        : "The ad failed to be shown.");
            onRewardHandler = nullptr;
            if (auto skip = std::exchange(onSkipOrFailHandler, nullptr)) skip();
        }
        onSkipOrFailHandler = nullptr;
    }
    load(kind);  // the placement fills itself again after a show
}
