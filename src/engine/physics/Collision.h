#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f, 0.0f, 0.0f};
    // Points from the other collider toward this one.
    Vector3 normal{0.0f, 0.0f, 0.0f};
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// One side's view of a contact: what it touched and how.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // its body, if any
    // Empty for an exit.
    std::vector<ContactPoint> contacts;
    // The other's velocity minus this one's, both taken before the step.
    Vector3 relativeVelocity{0.0f, 0.0f, 0.0f};

    // The other body's object, or the other collider's when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace engine
