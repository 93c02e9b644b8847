#pragma once
#include <cstdint>
#include <vector>

#include "controls/BigBall3D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Drawable.h"
#include "engine/math/Vector2.h"

// The second gesture of the player's shot: a close-up behind the real ball replaces the gameplay view
// and the player taps the magnified ball. A tap hands the touch point to the shot a moment later; a big
// ball that leaves the view is a missed touch, and the real ball flies on untouched.
class TouchBallPanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/TouchBallPanel";
    static constexpr float HIDE_NEAR = 3;  // m: players this close to the ball or the camera
    static constexpr float HEADER_CAM_HEIGHT = 1.35f;
    static constexpr int MISS_AFTER_FRAMES = 5;
    static constexpr float HIT_EFFECT_DEPTH = 0.4f;  // m in front of the camera
    static constexpr float HIT_EFFECT_SCALE = 3.5f;
    static constexpr float POWER_ITEM_TOUCH = 0.28f;
    static constexpr int TAP_VIBRATION_MS = 40;

    // The tap's timings: with vibration the sequence is quicker than with the tap sound.
    struct Timing {
        float destroyAfter;
        float shotDataAfter;
        float effectTime;
    };
    static Timing timing(bool vibration) {
        return vibration ? Timing{0.35f, 0.45f, 0.3f} : Timing{0.5f, 0.6f, 0.4f};
    }

    float toBallDisNoY = 0.65f;  // m: the camera behind the ball, and the big ball's plane before it
    engine::Ref<engine::Camera> _pitchCam;
    engine::Ref<BigBall3D> bigBall;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> hitEffect2;
    std::int64_t _startFrame = 0;
    bool clickedBall = false;
    std::vector<engine::Ref<engine::GameObject>> hiddenPlayers;

    void onClicked(engine::Vector2 p);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void switchCameras();
    void hidePlayers();
    void hide(engine::GameObject& player);
    void restore();
    void showHitEffect(bool isVibration);
    void playEffect(engine::GameObject& effect, float duration);

    engine::Ref<engine::Camera> _gameCam;
    engine::Ref<engine::Camera> _uiCam;
    std::vector<engine::Ref<engine::Drawable>> _hiddenRenderers;
};
