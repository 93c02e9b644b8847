#pragma once
#include <functional>

// The rewarded-video flow the economy's ad buttons share.
namespace RewardedAd {

// A rewarded video is loaded on the first network or on the video network (with its mediation partner).
bool ready();
// The loading screen over a rewarded video on a random network; the loading screen goes after 2 s
// whatever the ad does, or at the reward, after onReward ran. The caller's onReward checks that its
// screen still exists.
void show(std::function<void()> onReward);

inline constexpr float LOADING_SECONDS = 2;

}  // namespace RewardedAd
