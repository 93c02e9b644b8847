/*
 * Keeps one interstitial and one rewarded video loading on the mediation network and shows them on
 * request. Results come back through the listener to onNetwork, which starts the next load after a
 * close, or schedules a retry after a failed load. A reward is paid by a short delayed call,
 * through the callback that showRewardAD stored.
 */
#include "meta/ISManager.h"

#include <utility>

#include "career/Cookie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "meta/AdRules.h"
#include "platform/SettingsStore.h"

using Kind = platform::AdNetwork::Kind;
using Result = platform::AdNetwork::Result;

namespace {

// Names of the delayed calls; cancelInvoke and invoke must use the same one for a new call to
// replace the pending one.
constexpr const char* kReloadFull = "reloadFullAd";
constexpr const char* kReloadReward = "reloadRewardAd";
constexpr const char* kRewardDone = "rewardDone";

}  // namespace

void ISManager::awake() {
    PersistentSingleton::awake();
    if (isDuplicate()) return;
}

void ISManager::start() {
    if (isDuplicate()) return;
    const std::string appKey = platform::SettingsStore::shared().getString(APP_KEY_SETTING, "");
    debug("mediation network started" + std::string(appKey.empty() ? " without an application key" : ""));
    engine::Ref<ISManager> self(this);
    network_.setListener([self](Kind kind, Result result) {
        if (ISManager* me = self.get()) me->onNetwork(kind, result);
    });
    loadRewardAD();
    // Without interstitials for this player there is no first load, and so no chain of reloads
    // either.
    if (!Cookie::noAds()) loadFullAD();
}

void ISManager::update() {
    if (!isDuplicate()) network_.poll();
}

void ISManager::loadFullAD() {
    network_.load(Kind::Interstitial);
    debug("loading full ad");
}

void ISManager::loadRewardAD() {
    network_.load(Kind::Rewarded);
}

void ISManager::showFullAD() {
    if (Cookie::noAds()) return;
    if (!isFullADLoaded()) {
        debug("full video not ready");
        return;
    }
    network_.show(Kind::Interstitial);
}

void ISManager::showRewardAD(std::function<void()> callBack, const std::function<void()>&) {
    if (!isRewardADLoaded()) {
        debug("award video not ready");
        return;
    }
    // Stored before the ad is shown, so that the reward finds it.
    rewardAdsDoneCB = std::move(callBack);
    network_.show(Kind::Rewarded);
}

void ISManager::onNetwork(Kind kind, Result result) {
    if (kind == Kind::Interstitial) {
        if (result == Result::Loaded) {
            loadFailNum = 0;
        } else if (result == Result::LoadFailed) {
            cancelInvoke(kReloadFull);
            // The delay uses the count before it is raised: 3, 13, 23 seconds and so on, 113 for
            // the twelfth failure and 120 from the thirteenth. A successful load starts again at
            // 3.
            invoke(
                kReloadFull, [this] { loadFullAD(); }, AdRules::mediationRetry(loadFailNum));
            ++loadFailNum;
        } else {  // closed, or it could not be shown
            debug("full ads closed ");
            loadFullAD();
        }
        return;
    }
    if (result == Result::Rewarded) {
        debug("reward ads done ");
        cancelInvoke(kRewardDone);
        invoke(
            kRewardDone,
            [this] {
                // The callback is taken out before it runs, so a second reward event cannot pay
                // twice, and a callback that starts another video keeps its new one.
                if (auto done = std::exchange(rewardAdsDoneCB, nullptr)) done();
            },
            0.01f);
    } else if (result == Result::Closed || result == Result::ShowFailed) {
        // Leaves rewardAdsDoneCB alone, because a close may arrive while the delayed reward is
        // still waiting to use it.
        loadRewardAD();
    } else if (result == Result::LoadFailed) {
        cancelInvoke(kReloadReward);
        invoke(
            kReloadReward, [this] { loadRewardAD(); }, REWARDED_RETRY);
    }
}

void ISManager::debug(const std::string& line) {
    engine::Log::debug(line);
    if (engine::TextMesh* text = debugTxt.get()) text->text += "\n" + line;
}
