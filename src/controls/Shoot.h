#pragma once
#include <string_view>

#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Where every shot, the player's and the AI's, turns into ball motion. The shot data is prepared as soon
// as it is known (setBallShootData); the kicker's state launches the ball at the boot's contact
// (realShoot), scaled by the kind of strike and the kicker's foot.
class Shoot : public engine::Component {
public:
    static constexpr const char* SHOOT_EFFECT = "prefabs/ShootEffect";
    static constexpr float SHOOT_EFFECT_LIFE = 1.2f;  // seconds
    static constexpr float MAX_ANGULAR_SPEED = 18;    // rad/s
    static constexpr float LIFT_AT_LAUNCH = 0.05f;    // m, clear of the grass

    float maxForce = 0.165f;  // the impulse at full effective power, N·s
    float maxTorque = 50;     // the scale of the side spin
    engine::Vector2 oldTouchPoint{0.0f, 0.0f};

    // From the drag a unit direction; from the AI the whole horizontal vector to the aim point.
    void setBallShootData(engine::Vector3 shootDir, float powerPercent, engine::Vector2 touchPoint);
    // The shot data the drag and the tap leave for an aim at target, written without them (a developer's
    // scripted shot); nothing without a kick or a ball.
    static void takeShotAt(engine::Vector3 target, float powerPercent, engine::Vector2 touchPoint);
    // At the boot's contact. A missed touch only clears the per-shot data.
    void realShoot(ShootAction type, std::string_view shootAniName);
    // The ball carries on as it came.
    void onMissTouchBall();
    // Opponents crowd the ball where the shot goes: the shot should pass through them at first.
    bool isShootBlocked() const;

    engine::Vector3 preparedForce() const { return _force; }

    // The strike's burst is built hidden with the scene (not in a replay, which plays its own).
    void start() override;

private:
    void launch(engine::Vector3 f);
    void showEffect(engine::Vector3 at);
    void resetDataAfterShoot();
    bool passesBlocked(engine::Vector3 ballPos) const;
    bool goalBlocked(engine::Vector3 ballPos) const;

    engine::Vector3 _force{0.0f, 0.0f, 0.0f};
    engine::Vector3 _touchPoint{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> _effect;  // kept hidden between strikes
};
