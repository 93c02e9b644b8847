#pragma once
#include <functional>
#include <string>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"

// The video-ad network: its default placement (interstitials) and the placement "rewardedVideo". It
// loads and retries on its own. In a development run rewarded videos count as ready and pay at once.
class UAManager : public engine::PersistentSingleton<UAManager> {
public:
    static constexpr const char* NETWORK = "video";
    static constexpr const char* GAME_ID_SETTING = "uaGameId";
    static constexpr float RETRY = 30;  // seconds before a failed placement loads again

    std::string androidGameId;  // from GAME_ID_SETTING when the component wakes
    std::function<void()> onRewardHandler;
    std::function<void()> onSkipOrFailHandler;

    bool isFullADLoaded() const;
    bool isRewardADLoaded() const;
    // A rewarded video is ready here, or on the mediation network when it exists.
    bool isRewardADLoadedWithCB() const;
    void showFullAD();
    void showRewardAD(std::function<void()> callBack, std::function<void()> failOrSkip);

    platform::AdNetwork& network() { return network_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    void load(platform::AdNetwork::Kind kind);
    void onNetwork(platform::AdNetwork::Kind kind, platform::AdNetwork::Result result);

    platform::AdNetwork network_{NETWORK};
    bool rewardPaid_ = false;  // the video being shown has paid its reward
};
