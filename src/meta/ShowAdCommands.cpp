/*
 * Chooses which ad network shows the next rewarded video or interstitial. A random draw against a
 * remote ratio picks the order, and readiness then decides: if the preferred side has nothing
 * loaded, the other gets its turn. ADManager is one side; UAManager and ISManager form the pair,
 * which makes a second draw between its own two members.
 */
#include "meta/ShowAdCommands.h"

#include <string_view>
#include <utility>

#include "career/Cookie.h"
#include "career/RemoteConfigLoader.h"
#include "engine/math/Random.h"
#include "meta/ADManager.h"
#include "meta/ISManager.h"
#include "meta/UAManager.h"

namespace {

// A caller can supply its own draw for repeatable choices; an empty one falls back on the engine's
// random value.
AdDraw orEngine(AdDraw draw) {
    if (draw) return draw;
    return [] { return engine::Random::value(); };
}

float ratio(std::string_view key) {
    return RemoteConfigLoader::ratioOr(key, 0.5f);
}

bool firstReady() {
    const ADManager* first = ADManager::instance();
    return first && first->isRewardADLoaded();
}

bool videoReady() {
    const UAManager* video = UAManager::instance();
    return video && video->isRewardADLoaded();
}

bool mediationReady() {
    const ISManager* mediation = ISManager::instance();
    return mediation && mediation->isRewardADLoaded();
}

}  // namespace

ShowAwardAdCommand::ShowAwardAdCommand(AdDraw draw) : draw_(orEngine(std::move(draw))) {}

bool ShowAwardAdCommand::pairReady() {
    return videoReady() || mediationReady();
}

void ShowAwardAdCommand::pairStep(std::function<void()> cb, std::function<void()> onFailOrSkip) {
    // With a ratio of 0.5, a draw of 0.3 tries UAManager first and 0.7 tries ISManager first.
    const bool videoFirst = draw_() <= ratio(RemoteConfigLoader::UA_AWARD_RATIO);
    // Two passes, the preferred member and then the other. The callbacks are moved at most once,
    // since a successful pass returns at once.
    for (bool video : {videoFirst, !videoFirst}) {
        if (video && videoReady()) {
            UAManager::instance()->showRewardAD(std::move(cb), std::move(onFailOrSkip));
            return;
        }
        if (!video && mediationReady()) {
            ISManager::instance()->showRewardAD(std::move(cb), onFailOrSkip);
            return;
        }
    }
}

void ShowAwardAdCommand::excute(std::function<void()> cb, std::function<void()> onFailOrSkip,
                                AD_SHOW_ENUM type) {
    // RANDOM is settled here into one of the two FIRST orders, so the tests below need not know
    // it.
    if (type == AD_SHOW_ENUM::RANDOM)
        type = draw_() < ratio(RemoteConfigLoader::ADMOB_AWARD_AD_RATIO) ? AD_SHOW_ENUM::ADMOB_FIRST
                                                                         : AD_SHOW_ENUM::KOVAX_CB_FIRST;
    const bool first = type == AD_SHOW_ENUM::ADMOB_ONLY || type == AD_SHOW_ENUM::ADMOB_FIRST ||
                       type == AD_SHOW_ENUM::KOVAX_CB_FIRST;
    const bool pair = type == AD_SHOW_ENUM::KOVAX_CB_ONLY || type == AD_SHOW_ENUM::ADMOB_FIRST ||
                      type == AD_SHOW_ENUM::KOVAX_CB_FIRST;
    const bool pairFirst = type == AD_SHOW_ENUM::KOVAX_CB_ONLY || type == AD_SHOW_ENUM::KOVAX_CB_FIRST;
    // The ONLY types also make two passes, but `first` or `pair` is false for the side they
    // exclude. ADMOB_ONLY tries ADManager, then skips the pair. When nothing is ready, neither
    // callback runs.
    for (bool tryPair : {pairFirst, !pairFirst}) {
        if (tryPair && pair && pairReady()) {
            pairStep(std::move(cb), std::move(onFailOrSkip));
            return;
        }
        if (!tryPair && first && firstReady()) {
            ADManager::instance()->showRewardAD(std::move(cb), std::move(onFailOrSkip));
            return;
        }
    }
}

ShowFullAdCommand::ShowFullAdCommand(AdDraw draw) : draw_(orEngine(std::move(draw))) {}

// Player without ads: the pair counts as not ready, whatever is loaded.
bool ShowFullAdCommand::pairReady() {
    if (Cookie::noAds()) return false;
    const UAManager* video = UAManager::instance();
    const ISManager* mediation = ISManager::instance();
    return (video && video->isFullADLoaded()) || (mediation && mediation->isFullADLoaded());
}

bool ShowFullAdCommand::pairStep() {
    const bool videoFirst = draw_() <= ratio(RemoteConfigLoader::UA_FULL_RATIO);
    UAManager* video = UAManager::instance();
    ISManager* mediation = ISManager::instance();
    for (bool tryVideo : {videoFirst, !videoFirst}) {
        if (tryVideo && video && video->isFullADLoaded()) {
            video->showFullAD();
            return true;
        }
        if (!tryVideo && mediation && mediation->isFullADLoaded()) {
            mediation->showFullAD();
            return true;
        }
    }
    // Reached when neither member has an interstitial loaded; false tells the caller that no ad
    // was started.
    return false;
}

bool ShowFullAdCommand::excute(const std::function<void()>&) {
    if (Cookie::noAds()) return false;
    ADManager* first = ADManager::instance();
    const bool firstFirst = draw_() <= ratio(RemoteConfigLoader::ADMOB_FULL_AD_RATIO);
    for (bool tryFirst : {firstFirst, !firstFirst}) {
        if (tryFirst && first && first->isFullADLoaded()) {
            first->showFullAD();
            return true;
        }
        // pairReady comes first, so that an empty pair leaves the other pass its chance instead of
        // ending the search with false.
        if (!tryFirst && pairReady()) return pairStep();
    }
    return false;
}
