#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// The ball's rigid body as the flight model drives it. The physics module supplies it on the ball's
// object; the flight model neither knows nor cares which engine body is behind it.
class BallBody : public engine::Component {
public:
    virtual engine::Vector3 position() const = 0;
    virtual void setPosition(engine::Vector3 p) = 0;
    virtual engine::Vector3 velocity() const = 0;
    virtual void setVelocity(engine::Vector3 v) = 0;
    virtual engine::Vector3 angularVelocity() const = 0;
    virtual void setAngularVelocity(engine::Vector3 w) = 0;
    virtual bool isKinematic() const = 0;
    virtual void setKinematic(bool on) = 0;
    // Width of the collider's bounds along x.
    virtual float colliderWidth() const = 0;
};
