/*
 * Leads from Bullet's objects back to the engine's colliders, through the tag on an object or the
 * user pointer on a child shape. The lookups return null when there is nothing to find, and
 * callers must check.
 */
#include "engine/physics/bullet/ObjectTag.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine {

const ObjectTag* tagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

ColliderProxy* colliderAt(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = tagOf(object);
    if (!tag) return nullptr;
    // Tested before the index is used, so a mesh's triangle number is never taken for a child.
    if (tag->single) return tag->single;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    if (!compound || !compound->isCompound()) return nullptr;
    int count = compound->getNumChildShapes();
    if (childIndex < 0 || childIndex >= count) {
        // With one child a bad index such as -1 can only mean that child; with several it would be
        // a guess, so the answer is null.
        if (count != 1) return nullptr;
        childIndex = 0;
    }
    return static_cast<ColliderProxy*>(compound->getChildShape(childIndex)->getUserPointer());
}

ColliderProxy* colliderOf(const btCollisionObjectWrapper* wrapper) {
    if (!wrapper) return nullptr;
    // Compound children carry their collider on the shape; a mesh's triangles do not.
    if (void* p = wrapper->getCollisionShape()->getUserPointer()) return static_cast<ColliderProxy*>(p);
    const ObjectTag* tag = tagOf(wrapper->getCollisionObject());
    return tag ? tag->single : nullptr;
}

}  // namespace engine
