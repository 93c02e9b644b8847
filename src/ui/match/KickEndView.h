#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The end of a kick of a career match: the chances and goals bars, the instant replay started by itself,
// and continue, replay, save-replay and screenshot. It stays over the reloads of the kick scene that replay
// the kick, and goes with any load of another scene, so that it never lingers over the hub.
struct K4RReplayData;

class KickEndView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/KickEndView";
    static constexpr const char* SAVE_BTN = "Panel/Panel/saveBtn";
    static constexpr const char* CONTINUE_BTN = "Panel/Panel/continueBtn";
    static constexpr const char* SHARE_BTN = "Panel/Panel/shareBtn";
    static constexpr const char* REPLAY_BTN = "Panel/Panel/replayBtn";

    static constexpr float APPEAR_TIME = 0.4f;
    static constexpr float APPEAR_DROP = 15;
    static constexpr float APPEAR_SCALE = 1.65f;

    static KickEndView* create(std::function<void()> onContinueCB, std::function<void()> onReplayCB,
                               bool directShow);

    bool directlyShow = false;

    void onContinue();
    void onReplay();
    void onSaveReplay();
    void onScreenShot();
    // The replay saver's answer; the buttons unlock on either. A success marks the recording this screen
    // gave the saver, whatever recording is current by then.
    void onSaved(bool success);
    bool saving() const { return saving_; }
    bool capturing() const { return shotScreenCor_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void lock(bool locked);
    void showCanvas(bool on);
    void appear();
    engine::Routine screenShot();

    std::function<void()> onContinueCB_;
    std::function<void()> onReplayCB_;
    engine::Event<const std::string&>::Token sceneLoaded_ = 0;
    bool saving_ = false;
    std::shared_ptr<K4RReplayData> savingRecord_;
    bool shotScreenCor_ = false;
    engine::Ref<engine::Button> saveBtn_, continueBtn_, shareBtn_;
    engine::Ref<engine::GameObject> saveImg_, savingImg_;
    engine::Ref<engine::Transform> panel_;
};
