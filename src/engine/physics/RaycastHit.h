#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

// What a ray, cast or sweep met.
struct RaycastHit {
    Vector3 point{0.0f, 0.0f, 0.0f};
    // The surface normal at the hit, facing the query.
    Vector3 normal{0.0f, 0.0f, 0.0f};
    // Along the query's direction from its start.
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    // The body's transform when the collider has one, else the collider's.
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
