/*
 * Ties an object's id to its lifetime: construction takes a slot in its world's table and
 * destruction frees it.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object::Object(World& world) : world_(&world), id_(world.objectTable().add(this)) {}

Object::~Object() {
    world_->objectTable().remove(id_);
}

Object* Object::lookup(ObjectId id) {
    World* w = World::current();
    return w ? w->objectTable().get(id) : nullptr;
}

}  // namespace engine
