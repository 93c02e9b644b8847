#pragma once
#include <cstdint>

class btCollisionObject;
struct btCollisionObjectWrapper;

namespace engine {

class BodyProxy;
class ColliderProxy;

enum class ObjectRole : std::uint8_t { StaticCollider, KinematicCollider, Trigger, DynamicBody };

// What a Bullet collision object stands for; its user pointer points here.
struct ObjectTag {
    ObjectRole role = ObjectRole::StaticCollider;
    const BodyProxy* body = nullptr;  // the owning body, null for static colliders
    ColliderProxy* single = nullptr;  // the one collider; null for a dynamic body's compound
};

const ObjectTag* tagOf(const btCollisionObject* object);
// The collider behind a collision object; childIndex picks a compound's child.
ColliderProxy* colliderAt(const btCollisionObject* object, int childIndex);
// The collider a narrow-phase wrapper stands for (a compound child, a triangle's mesh, ...).
ColliderProxy* colliderOf(const btCollisionObjectWrapper* wrapper);

}  // namespace engine
