/*
 * Loads and shows full-screen and rewarded ads, and limits how often each kind appears. Requests
 * go out through the network object, and its results come back through a listener to onNetwork,
 * which counts views, runs the caller's callbacks and schedules the next load. update has to keep
 * polling the network. Each kind has its own shown count, last-shown time and retry count, and a
 * duplicate of the singleton neither listens nor polls.
 */
#include "meta/ADManager.h"

#include <utility>

#include "career/Cookie.h"
#include "career/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "meta/AdRules.h"

using Kind = platform::AdNetwork::Kind;
using Result = platform::AdNetwork::Result;

namespace {

constexpr const char* kReloadFull = "reloadFullAd";
constexpr const char* kReloadReward = "reloadRewardAd";
// The key of the switch on this platform; the desktop counts as Android.
constexpr const char* kSwitchKey = RemoteConfigLoader::ENABLE_ADMOB_ANDROID;

}  // namespace

void ADManager::awake() {
    PersistentSingleton::awake();
    if (isDuplicate()) return;
}

void ADManager::start() {
    if (isDuplicate()) return;
    engine::Log::warning("Mobile ads init ready");
    // The listener holds a reference it checks on each call, not a bare this, so a result that
    // arrives after the manager is gone is dropped.
    engine::Ref<ADManager> self(this);
    // Set before the first loads, so that their results have somewhere to go.
    network_.setListener([self](Kind kind, Result result) {
        if (ADManager* me = self.get()) me->onNetwork(kind, result);
    });
    loadRewardAD();
    loadFullAD();
}

void ADManager::update() {
    if (!isDuplicate()) network_.poll();
}

int ADManager::maxShownFullAdsNum() const {
    return AdRules::remoteAtLeast(RemoteConfigLoader::ADMOB_FULL_ADS_MAX_SHOWN_NUM, 3, 0);
}
int ADManager::fullAdInterval() const {
    return AdRules::remoteAtLeast(RemoteConfigLoader::ADMOB_FULL_AD_INTERVAL, 60, 60);
}
int ADManager::maxShownAwardAdsNum() const {
    return AdRules::remoteAtLeast(RemoteConfigLoader::ADMOB_AWARD_ADS_MAX_SHOWN_NUM, 3, 0);
}
int ADManager::awardAdInterval() const {
    return AdRules::remoteAtLeast(RemoteConfigLoader::ADMOB_AWARD_AD_INTERVAL, 60, 60);
}

bool ADManager::switchedOn() const {
    // Without a remote value the ads are on; any value other than 1 turns them off.
    return RemoteConfigLoader::intOr(kSwitchKey, 1) == 1;
}

// The limits shared by both kinds. With a max of 3 the fourth ad is refused, and a max of 0
// refuses them all. With an interval of 60 and the last ad at time 100, 159 is too early and 160
// is allowed.
bool ADManager::ready(Kind kind, int shown, int max, float lastSeen, int interval) const {
    // A development run skips the switch, the limits and the loaded test.
    if (AdRules::developmentRun()) return true;
    if (!switchedOn() || shown >= max) return false;
    if (engine::Time::time() - lastSeen < static_cast<float>(interval)) return false;
    return network_.isLoaded(kind);
}

bool ADManager::isFullADLoaded() const {
    return ready(Kind::Interstitial, shownFullAdsNum, maxShownFullAdsNum(), lastSawFullAdTime,
                 fullAdInterval());
}

bool ADManager::isRewardADLoaded() const {
    return ready(Kind::Rewarded, shownAwardAdsNum, maxShownAwardAdsNum(), lastSawAwardADTime,
                 awardAdInterval());
}

void ADManager::loadRewardAD() {
    network_.load(Kind::Rewarded);
    engine::Log::debug(std::string("admob rewarded video ready: ") +
                       (network_.isLoaded(Kind::Rewarded) ? "yes" : "no"));
}

void ADManager::loadFullAD() {
    // Tested on each load, so a reload scheduled before ads were turned off does nothing when it
    // fires.
    if (Cookie::noAds() || noAds) return;
    // A direct call takes the place of a waiting reload, which would otherwise load a second time.
    cancelInvoke(kReloadFull);
    network_.load(Kind::Interstitial);
}

void ADManager::showFullAD() {
    if (!isFullADLoaded()) return;
    // The interval counts from the moment of showing, but the shown count goes up only when the ad
    // closes.
    if (network_.show(Kind::Interstitial)) lastSawFullAdTime = engine::Time::time();
}

void ADManager::showRewardAD(std::function<void()> callBack, std::function<void()> skipOrFail) {
    if (AdRules::developmentRun()) {
        // The reward is granted at once without an ad, and skipOrFail is not used.
        if (callBack) callBack();
        return;
    }
    const bool isReady = isRewardADLoaded();
    engine::Log::debug(std::string("admob rewarded video ready: ") + (isReady ? "yes" : "no"));
    // Neither callback runs in this case, so a caller that needs an answer should ask
    // isRewardADLoaded first.
    if (!isReady) return;
    // Both callbacks are stored before show, so a result reported during that call already finds
    // them.
    onRewardADDoneCallBack = std::move(callBack);
    onRewardADFailOrSkipCallBack = std::move(skipOrFail);
    if (network_.show(Kind::Rewarded)) lastSawAwardADTime = engine::Time::time();
}

void ADManager::onNetwork(Kind kind, Result result) {
    if (kind == Kind::Interstitial) {
        if (result == Result::Closed || result == Result::ShowFailed) {
            onFullClosed(result == Result::Closed);
        } else if (result == Result::LoadFailed) {
            // Keeps a single reload waiting, however many failures come in.
            cancelInvoke(kReloadFull);
            // Raised before the delay is worked out, so the first failure asks for the delay of
            // attempt 1, the next for attempt 2.
            ++reloadFullAdTime;
            invoke(
                kReloadFull, [this] { loadFullAD(); }, AdRules::firstNetworkRetry(reloadFullAdTime));
        }
        return;
    }
    switch (result) {
        case Result::Rewarded:
            // The field is emptied before the call, so the reward is given once and the callback
            // can store a new one by asking for another ad.
            if (auto done = std::exchange(onRewardADDoneCallBack, nullptr)) done();
            break;
        case Result::Closed:
            onRewardClosed(true);
            break;
        case Result::ShowFailed:  // nothing was watched: the caller hears a skip, the count stays
            onRewardClosed(false);
            break;
        case Result::LoadFailed:
            cancelInvoke(kReloadReward);
            // Rewarded ads keep their own count, so failures of one kind do not change the delay
            // of the other.
            ++reloadAwardAdTime;
            invoke(
                kReloadReward, [this] { loadRewardAD(); }, AdRules::firstNetworkRetry(reloadAwardAdTime));
            break;
        case Result::Loaded:
            break;
    }
}

// Also runs when showing failed: the next ad is still loaded, but the view is not counted against
// the limit.
void ADManager::onFullClosed(bool seen) {
    engine::Log::warning("HandleAdClosed event received");
    cancelInvoke(kReloadFull);
    invoke(
        kReloadFull, [this] { loadFullAD(); }, 1.0f);
    // Reset here and not when an ad loads, so failures add up until an ad has closed or failed to
    // show.
    reloadFullAdTime = 0;
    if (seen) ++shownFullAdsNum;
}

void ADManager::onRewardClosed(bool seen) {
    engine::Log::debug("admob rewarded video closed");
    loadRewardAD();
    // Emptied before the call for the same reason as the reward callback; the next load has
    // already been asked for by then.
    if (auto skip = std::exchange(onRewardADFailOrSkipCallBack, nullptr)) skip();
    reloadAwardAdTime = 0;
    if (seen) ++shownAwardAdsNum;
}
