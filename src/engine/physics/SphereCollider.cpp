/*
 * Keeps a sphere's radius and centre, calls shapeChanged() after every write, and reports both
 * values unchanged in a ShapeDesc.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void SphereCollider::setCenter(Vector3 c) {
    center_ = c;
    shapeChanged();
}

ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    d.center = center_;
    d.radius = radius_;
    return d;
}

}  // namespace engine
