/*
 * Resolves a hit to its scene object at call time, giving null when neither the body nor the
 * collider reference yields one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"

namespace engine {

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody.get()) return body->transform();
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Transform* t = transform();
    return t ? t->gameObject() : nullptr;
}

}  // namespace engine
