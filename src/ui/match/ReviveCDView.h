#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/match/MatchScreen.h"
#include "ui/match/ReviveRules.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The revive countdown after a missed kick of a career match: pay gems (league, cup) or coins (event,
// free kick), take a free revive, or watch an ad when the price is out of reach and the chance decides the
// match. Its callback hears true for a revive and false when the ring ran out, once.
class ReviveCDView : public MatchScreen {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* LAYOUT = "ui/league/ReviveCDView";

    static ReviveCDView* create(Callback callBack);

    // The run's last revive paid by the first ad network, by played rounds; -10 at the start of a run.
    static inline int lastClickAdmobRound = -10;
    static void resetStatics() { lastClickAdmobRound = -10; }

    bool isFreeByTalent = false;
    bool canUsingdAds = false;
    bool rivived = false;

    ReviveFacts facts() const;
    int costGem() const { return reviveCostGem(facts()); }
    int costCoins() const { return reviveCostCoins(facts()); }
    float cd() const { return reviveCountdown(facts(), canUsingdAds); }
    AD_SHOW_ENUM getAdType() const;
    // The ring's fill, 0 to 1.
    float fill() const { return fill_; }
    bool counting() const { return running_; }
    ReviveHint hint() const { return hint_; }

    void onRevive();
    void onAds();
    void onGemChange();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startCountdown(float delay);
    // After a shop or an ad that gave no revive: the ring runs again from empty.
    void restartCountdown();
    void stopCountdown();
    void onCDDone();
    void answer(bool revived);

    Callback callBack_;
    float fill_ = 0;
    float from_ = 0;
    float startAt_ = 0;
    float length_ = 0;
    bool running_ = false;
    engine::Event<>::Token gemToken_ = 0;
    ReviveHint hint_ = ReviveHint::NONE;
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> costObj_, cost2Obj_, freeObj_, adObj_;
    engine::Ref<engine::Text> costTxt_, cost2Txt_, gemTxt_, hintTxt_;
    engine::Ref<engine::Image> mask_;
};
