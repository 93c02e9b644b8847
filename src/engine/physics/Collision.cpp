/*
 * Resolves the touched object from its references on each call, preferring the body; with neither
 * reference alive, both methods return null.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Transform.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.get()) return body->gameObject();
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

}  // namespace engine
