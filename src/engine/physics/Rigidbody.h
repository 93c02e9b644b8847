#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class BodyProxy;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axis locks with the well-known engine's values (rotation about x and z frozen is 80).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A simulated body made of the colliders on its object and its children.
// Velocities are in m/s and rad/s, world axes. Each physics step: forces and
// gravity, then drag as v *= 1 / (1 + dt * drag) (angular drag likewise), then
// the angular speed cap, then contacts. A kinematic body has no velocity of
// its own: it goes where its transform (or MovePosition) puts it, and pushes
// dynamic bodies on the way. Disabling the component takes the body out of the
// simulation; its colliders then count as static (or join a body above).
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    // Zero for a kinematic body; writing one is ignored.
    Vector3 velocity() const;
    void setVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 w);
    // rad/s; no cap unless set.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float w) { maxAngularVelocity_ = w; }
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d; }
    // Frozen axes are world axes.
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return hasConstraint(constraints_, RigidbodyConstraints::FreezeRotation); }
    void setFreezeRotation(bool freeze);

    // The transform's pose; writing it moves the body as a transform move would.
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion r);
    // Applied at the next physics step: a kinematic body travels there (and
    // pushes what is in the way), a dynamic one is placed there.
    void MovePosition(Vector3 p) { movePosition_ = p; }
    void MoveRotation(Quaternion r) { moveRotation_ = r; }

    // Forces act in the next physics step; impulses and velocity changes too.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();
    void wakeUp();
    Vector3 worldCenterOfMass() const;

private:
    friend class PhysicsScene;
    friend class BodyProxy;
    void onEnable() override;
    void onDisable() override;
    void changed();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = Mathf::Infinity;
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept here while the body is out of the simulation.
    Vector3 velocity_{0.0f, 0.0f, 0.0f};
    Vector3 angularVelocity_{0.0f, 0.0f, 0.0f};
    // Pending for the next step.
    Vector3 force_{0.0f, 0.0f, 0.0f};
    Vector3 acceleration_{0.0f, 0.0f, 0.0f};
    Vector3 velocityChange_{0.0f, 0.0f, 0.0f};  // impulses already divided by the mass
    Vector3 torque_{0.0f, 0.0f, 0.0f};
    Vector3 angularAcceleration_{0.0f, 0.0f, 0.0f};
    Vector3 angularImpulse_{0.0f, 0.0f, 0.0f};
    Vector3 angularVelocityChange_{0.0f, 0.0f, 0.0f};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
