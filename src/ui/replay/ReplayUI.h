#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/ABaseCam.h"
#include "core/K4RReplayManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include "ui/ScreenShotViews.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

// The overlay of a replayed kick: it chooses the replay camera that films, switches camera on a touch of
// the scene, and after a league kick cycles the cameras pass after pass by itself; pause and play, saving
// the recording, a screenshot and closing. Every camera change restarts the replay from its first frame.
//
// One screen for four situations: a replay from the list (mode REPLAY: controls, no save), the replay
// after a kick of a running match (six cameras, a random first one, no controls), the first-run replay
// (no controls, no touches, the scripted camera films) and the replay of a test kick.
class ReplayUI : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/ReplayUI";
    static constexpr const char* CAMERAS = "Cameras";
    // The rotation, by the names of the cameras under the scene's "Cameras".
    static constexpr std::array<const char*, 7> CAM_NAMES = {
        "ReplayCamOrg",          "ReplayCamFollow", "ReplayCamSidePers", "replayCamBackPers",
        "ReplayCamFollowPlayer", "ReplayCamTop",    "replayCamBackPers2"};

    static ReplayUI* create();
    // The camera of the rotation that films; kept for the whole run so the next replay starts with it.
    static int currentCamIndex() { return _currentCamIndex; }
    static void setCurrentCamIndex(int index) { _currentCamIndex = index; }
    static void resetStatics() { _currentCamIndex = 0; }
    // Not a replay from the list, and a match is running that is not over.
    static bool isRelayForLeagueKickEnd();

    engine::Ref<engine::GameObject> saveBtn;
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::GameObject> btns;
    std::vector<engine::Ref<ABaseCam>> camList;
    engine::Ref<K4RReplayManager> manager;
    // The scripted camera of the first-run replay; the kick scene, which knows it, links it.
    std::function<void()> createMontageCam;

    ABaseCam* currentCam() const { return _currentCam.get(); }

    void play();
    void save();
    void onScreenShot();
    void onClose();
    void onSwitchCam();
    void refreshCam();
    void onReachLastReplayFrame();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine shotScreen();
    void showPlayIcons();
    void setCanvasShown(bool shown);

    static inline int _currentCamIndex = 0;

    engine::Ref<ABaseCam> _currentCam;
    engine::Ref<ScreenShotFrame> _frame;
    engine::Ref<K4RReplayManager> _subscribed;
    engine::Event<>::Token _lastFrameToken = 0;
    bool _shooting = false;
};
