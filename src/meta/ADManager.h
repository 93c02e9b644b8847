#pragma once
#include <functional>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"

// The first ad network (interstitials and rewarded videos), with the game's own rules on top: a remote
// switch, a cap on the ads of each kind per run and a least interval between two. Load failures retry
// after 100 x n^2 seconds. In a development run rewarded videos (and interstitials) count as ready and a
// rewarded request pays at once.
class ADManager : public engine::PersistentSingleton<ADManager> {
public:
    static constexpr const char* NETWORK = "admob";

    bool noAds = false;  // no interstitials at all
    int shownFullAdsNum = 0;
    int shownAwardAdsNum = 0;
    int reloadFullAdTime = 0;
    int reloadAwardAdTime = 0;
    float lastSawFullAdTime = -1000;
    float lastSawAwardADTime = -1000;
    std::function<void()> onRewardADDoneCallBack;
    std::function<void()> onRewardADFailOrSkipCallBack;

    bool isFullADLoaded() const;
    bool isRewardADLoaded() const;
    int maxShownFullAdsNum() const;
    int fullAdInterval() const;
    int maxShownAwardAdsNum() const;
    int awardAdInterval() const;

    void showFullAD();
    // `callBack` when the reward is earned, `skipOrFail` on every close (also after a reward).
    void showRewardAD(std::function<void()> callBack, std::function<void()> skipOrFail);

    platform::AdNetwork& network() { return network_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    bool switchedOn() const;
    bool ready(platform::AdNetwork::Kind kind, int shown, int max, float lastSeen, int interval) const;
    void loadRewardAD();
    void loadFullAD();
    void onNetwork(platform::AdNetwork::Kind kind, platform::AdNetwork::Result result);
    // `seen`: the ad was shown and closed, not failed to show.
    void onFullClosed(bool seen);
    void onRewardClosed(bool seen);

    platform::AdNetwork network_{NETWORK};
};
