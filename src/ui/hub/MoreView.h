#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/hub/MainBaseView.h"

namespace engine {
class Button;
class Text;
class Texture2D;
}  // namespace engine

// The hub's more page: saved replays, games-services sign-in, rating, sharing, the daily award, language,
// settings, feedback, the privacy page, the version, and a hidden debug switch. Entered on the way back
// from watching a replay, it opens the replay list again.
class MoreView : public MainBaseView {
public:
    static constexpr int CHECK_FRAMES = 30;
    static constexpr double DAY = 86400;
    static constexpr float TAP_WINDOW = 5;
    static constexpr int TAPS = 5;
    static constexpr const char* PRIVACY_URL_SETTING = "privacyUrl";
    static constexpr const char* PRIVACY_URL = "https://example.invalid/privacy";
    static constexpr const char* DEBUG_CODE_SETTING = "debugAccessCode";
    static constexpr const char* DEBUG_CODE = "kickit";

    engine::Ref<engine::Button> gplayBtn;
    engine::Ref<engine::Button> dailyAwardBtn;
    engine::Ref<engine::Text> verTxt;
    int frame = 0;
    std::shared_ptr<engine::Texture2D> shareTex;
    bool isAskGmtTimer = false;
    float lastTapTime = -1000;
    int tapNum = 0;

    void refreshGPlayBtn();
    void refreshDailyAwardBtn();
    void onReplay();
    void onToggleGPlay();
    void rateUs();
    void share();
    void onDailyAward();
    void onGMTTimerReady();
    void onChooseLang();
    void onSetting();
    void onPP();
    void onTap();
    void onFeedback();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _loginToken = 0;
    engine::Event<>::Token _clockToken = 0;
};
