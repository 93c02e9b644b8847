/*
 * Declares a countdown screen that holds one callback and a ring fill from 0 to 1, which update()
 * advances while running_ is set and onAds() resets.
 */
#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class Image;
}  // namespace engine

// The revive countdown of a training kick: only a rewarded ad revives it.
class ReviveCDViewForTraining : public MatchScreen {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* LAYOUT = "ui/league/ReviveCDViewForTraining";

    static ReviveCDViewForTraining* create(Callback callBack);

    bool rivived = false;
    float fill() const { return fill_; }
    bool counting() const { return running_; }

    void onAds();

    void awake() override;
    void start() override;
    void update() override;
    // Dropping the callback means a screen destroyed from outside reports no answer.
    void onDestroy() override { callBack_ = nullptr; }

private:
    void startCountdown(float delay);
    void onCDDone();
    void answer(bool revived);

    Callback callBack_;
    float fill_ = 0;
    float startAt_ = 0;
    bool running_ = false;
    engine::Ref<engine::Image> mask_;
};
