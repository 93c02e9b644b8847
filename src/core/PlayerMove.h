#pragma once
#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

// Steering on the ground, called once per frame by the AI states: the player runs where he faces, turns
// while running and runs slower while facing away from where he goes.
class PlayerMove : public engine::Component {
public:
    float rotateSpd = 10;  // degrees per frame step
    float currentSpd = 0;  // m/s reached so far
    float currentRotSpdScale = 1;

    // One frame toward targetPos (its height is ignored); true once the target is reached.
    bool moveUpdate(engine::Vector3 targetPos, float maxSpd = 5, float keepDis = 0,
                    ArriveMoveEnum arriveMoveType = ArriveMoveEnum::IMMDIATELY_STOP,
                    bool ignoreRotation = false);
    // Turns toward dir and returns the speed factor of the new facing.
    float rotateToMoveDir(engine::Vector3 dir);
    void rotateToDirection(engine::Vector3 dir, float maxRotateSpd = 4);
    void rotateToDirectionLerp(engine::Vector3 dir, float spdRatio = 3);
    // spdRatio <= 0 turns at once.
    void rotateTo(engine::Vector3 targetPos, float spdRatio = 3);
    void stopMoveNow();
    void decelerate();

    void awake() override;

protected:
    engine::Vector3 velocity() const;
    void setVelocity(engine::Vector3 v);

private:
    engine::Ref<engine::Rigidbody> _rig;
    engine::Ref<engine::Transform> _myTrans;
};

// The speed factor of a facing: full within 60 degrees of the way to go, falling to 0 facing away.
float facingSpeedFactor(float cosine);
