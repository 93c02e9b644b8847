#pragma once
#include <functional>
#include <string>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "platform/AdNetwork.h"

// The ad-mediation network: interstitials and rewarded videos on its own readiness. Interstitial load
// failures retry after min(120, 10 x n + 3) seconds; a rewarded video that is skipped or fails reports
// nothing to its caller.
class ISManager : public engine::PersistentSingleton<ISManager> {
public:
    static constexpr const char* NETWORK = "mediation";
    static constexpr const char* APP_KEY_SETTING = "mediationAppKey";
    // The network loads its rewarded videos itself and retries a failed load after this long.
    static constexpr float REWARDED_RETRY = 30;

    int loadFailNum = 0;
    std::function<void()> rewardAdsDoneCB;
    engine::Ref<engine::TextMesh> debugTxt;  // optional: debug lines are appended to it

    bool isFullADLoaded() const { return network_.isLoaded(platform::AdNetwork::Kind::Interstitial); }
    bool isRewardADLoaded() const { return network_.isLoaded(platform::AdNetwork::Kind::Rewarded); }
    void showFullAD();
    // Only `callBack` is ever called.
    void showRewardAD(std::function<void()> callBack, const std::function<void()>& failOrSkip);

    platform::AdNetwork& network() { return network_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    void loadFullAD();
    void loadRewardAD();
    void onNetwork(platform::AdNetwork::Kind kind, platform::AdNetwork::Result result);
    void debug(const std::string& line);

    platform::AdNetwork network_{NETWORK};
};
