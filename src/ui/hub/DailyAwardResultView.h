#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/hub/DailyAwardRules.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The daily gift, or the second gift an ad pays for: the closed box shakes, opens and shows its contents
// over the day strip. The daily gift is paid and saved the moment it opens, with the day stamp and the
// claim count, so ending the app on the open gift neither loses it nor lets it be drawn again; the ad's
// gift is drawn, paid and saved at the reward, before its box even shows (openAdGift), so that the video
// watched is never lost. Closing only closes. One daily gift screen at a time, and the day rule is asked
// again when paying.
class DailyAwardResultView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/DailyAwardResultView";
    static constexpr float SHAKE_DELAY = 0.6f;
    static constexpr float SHAKE_SECONDS = 2.5f;

    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> itemNumTxt;
    engine::Ref<engine::Text> gemTxt;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::Button> btn;
    int coins = 0;
    int itemID = 0;
    int itemNum = 0;
    int gems = 0;
    engine::Ref<engine::GameObject> lianxuObj;
    engine::Ref<engine::GameObject> aniPart;
    engine::Ref<engine::GameObject> awardPart;
    engine::Ref<engine::Button> adsBtn;
    std::function<void()> callBack;  // kept, never called
    bool isFromAds = false;

    // Null while a daily gift screen is already open (an ad gift always opens).
    static DailyAwardResultView* create(bool isFromAds, std::function<void()> callBack);
    // The reward of the ad button's video: a new gift drawn, paid and saved at once, then shown opening;
    // null (logged) without a career, or when the screen cannot be made (the gift is paid all the same).
    static DailyAwardResultView* openAdGift();
    // The daily gift screen that is open, or null.
    static DailyAwardResultView* openDaily() { return openDaily_.get(); }

    bool opened() const { return opened_; }
    bool paid() const { return paid_; }
    void setAward();
    void showAward();
    void refreshDays();
    void onClose();
    void onAds();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showGift();
    void setButtons(bool on);
    bool pay();
    // The gift's coins, gems and items into the career, unsaved.
    static void payGift(const DailyGift& gift);

    static inline engine::Ref<DailyAwardResultView> openDaily_;
    bool opened_ = false;
    bool paid_ = false;
    bool closed_ = false;
};
