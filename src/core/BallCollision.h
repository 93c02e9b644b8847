#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class Ball;
class BallBody;
class KickSession;

namespace engine {
struct ContactPoint;
}

// The ball's answers to contacts and triggers, beside Ball: every surface damps it in its own way and
// sounds; the session learns what the ball touched; the goal trigger wins the kick and leaving the
// pitch loses it.
class BallCollision : public engine::Component {
public:
    static constexpr const char* biilboardTag = "biilboard";

    engine::Ref<Ball> ball;
    int groundLayer = 0;
    // Keeper states play the keeper's hit sound themselves when this is old enough, and write it.
    float hitKeeperTime = 0;
    float lastHitGroundTime = 0;

    // The ball lies strictly inside the screen of the gameplay camera.
    bool isInScreen() const;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void onContact(engine::GameObject& other, const engine::Collision& collision,
                   const engine::ContactPoint& point);
    void hitGround(engine::GameObject& other, engine::Vector3 relativeVelocity);
    void hitDoor(float r);
    void hitPlayer(engine::GameObject& other, float r);
    void hitKeeper(engine::GameObject& other, float r);
    void hitNet(engine::GameObject& other, engine::Vector3 point, float r);
    void hitWall(engine::GameObject& other, float r);
    void rollOnGround();
    void damp(float angular, float linear);
    bool goal(engine::Collider& other, KickSession& session);
    void leavePitch(engine::Collider& other, KickSession& session);
    engine::Routine postSound(float r, engine::Vector3 before);

    float _startTime = 0;
    engine::Ref<BallBody> _rig;
    engine::Ref<engine::Transform> _myTrans;
    float _hitNetTime = 0;
    float _hitBodyTime = 0;
    engine::Vector3 _ballEnterKeeperVel{0.0f, 0.0f, 0.0f};
    float _lastDccTime = 0;
    engine::Vector3 _velocityBeforeCollision{0.0f, 0.0f, 0.0f};
};
