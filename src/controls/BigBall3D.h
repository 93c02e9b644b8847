#pragma once
#include <functional>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The magnified ball of the touch-ball panel: it enters the close-up from the side the real ball comes
// from, rolls or flies across and bounces, and the player taps it. The tap's offset from its centre on
// the screen, in its radii, is the shot's touch point. The panel sits at the world's origin unturned,
// so its local units are world metres.
class BigBall3D : public engine::Component {
public:
    static constexpr float MOVE_AFTER = 0.1f;  // s before it moves
    static constexpr float OUT_AFTER = 0.3f;   // s before it can count as out
    static constexpr float HEADER_SCALE = 0.75f;
    static constexpr float TAP_RAY = 100;  // m

    using ClickHandler = std::function<void(engine::Vector2 touchPoint)>;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::Transform> lightTrans;
    bool isHeadBall = false;
    float distance = 0.65f;  // of the bounds' plane in front of cam
    float ballRadius = 0;
    engine::Vector3 min{0.0f, 0.0f, 0.0f};
    engine::Vector3 max{0.0f, 0.0f, 0.0f};
    engine::Vector2 posRatio{0.0f, 0.0f};  // x -1..1 across, y 0..1 up
    engine::Vector3 _vel{0.0f, 0.0f, 0.0f};
    float initSpd = 0;
    engine::Vector3 initPos{0.0f, 0.0f, 0.0f};
    float gravity = 1;
    float timeScale = 1;  // the bullet-time talent slows the big ball alone
    float _startTime = 0;
    bool isOut = false;
    bool _clicked = false;
    bool _clickedOutside = false;
    engine::Vector2 _touchPoint{0.0f, 0.0f};
    engine::Vector3 mousePos{0.0f, 0.0f, 0.0f};
    ClickHandler onClickHandler;

    void init();
    void calBounds();
    void setPosAndVel();
    engine::Vector3 posRatioToWorldPos(engine::Vector2 r) const;
    // Where a screen point lies on the ball, in its radii on the screen from its centre: x right, y up.
    // None when the ball has no size on the screen.
    std::optional<engine::Vector2> touchPointAt(engine::Vector3 screenPoint) const;
    // The point of the ball's face a tap gives that touch point at; none off the ball.
    std::optional<engine::Vector3> pointAt(engine::Vector2 touchPoint) const;

    void update() override;
    void lateUpdate() override;

private:
    struct Disc {
        engine::Vector2 centre;
        float radius;
    };
    // The ball as the panel camera shows it, in screen pixels; none without a size on the screen.
    std::optional<Disc> screenDisc() const;
    void updatePos();
    void updateShadow();
    void tap();
};
