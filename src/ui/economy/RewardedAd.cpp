/*
 * Tells whether a rewarded video is loaded and shows one behind a loading screen. show() doesn't
 * call ready() itself, and it hands the reward callback on to the ad command.
 */
#include "ui/economy/RewardedAd.h"

#include <utility>

#include "core/DelayCall.h"
#include "meta/ADManager.h"
#include "meta/ShowAdCommands.h"
#include "meta/UAManager.h"
#include "services/LM.h"
#include "ui/framework/StageLoading.h"

namespace RewardedAd {

bool ready() {
    const ADManager* first = ADManager::instance();
    const UAManager* video = UAManager::instance();
    // One loaded source is enough, and a manager that doesn't exist counts as not loaded.
    return (first && first->isRewardADLoaded()) || (video && video->isRewardADLoadedWithCB());
}

void show(std::function<void()> onReward) {
    StageLoading::create(LM::getText("loading"), false);
    DelayCall::call([] { StageLoading::remove(); }, LOADING_SECONDS);
    ShowAwardAdCommand().excute(
        [onReward = std::move(onReward)] {
            if (onReward) onReward();
            StageLoading::remove();
        },
        {}, AD_SHOW_ENUM::RANDOM);
}

}  // namespace RewardedAd
