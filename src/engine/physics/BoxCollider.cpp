/*
 * Stores the box's size and centre in object units, reports each change through shapeChanged(),
 * and packs both into a ShapeDesc on request.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setSize(Vector3 s) {
    size_ = s;
    shapeChanged();
}

void BoxCollider::setCenter(Vector3 c) {
    center_ = c;
    shapeChanged();
}

ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc d;
    d.type = ShapeType::Box;
    d.center = center_;
    d.size = size_;
    return d;
}

}  // namespace engine
