#pragma once
#include "core/BallBody.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

// The ball's body in the physics world: the Rigidbody and SphereCollider on the same object.
class PhysicsBallBody final : public BallBody {
public:
    engine::Vector3 position() const override;
    void setPosition(engine::Vector3 p) override;
    engine::Vector3 velocity() const override;
    void setVelocity(engine::Vector3 v) override;
    engine::Vector3 angularVelocity() const override;
    void setAngularVelocity(engine::Vector3 w) override;
    bool isKinematic() const override;
    void setKinematic(bool on) override;
    float colliderWidth() const override;

    engine::Rigidbody* rigidbody() const { return _rig.get(); }

    void awake() override;

private:
    engine::Ref<engine::Rigidbody> _rig;
    engine::Ref<engine::SphereCollider> _collider;
};
