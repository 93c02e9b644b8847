/*
 * Stores the plane's dimensions, announces changes through shapeChanged() and packs the sizes in
 * x, y, z order as width, depth, length.
 */
#include "engine/physics/PlaneCollider.h"

namespace engine {

void PlaneCollider::setSize(float width, float length) {
    width_ = width;
    length_ = length;
    shapeChanged();
}

void PlaneCollider::setDepth(float depth) {
    depth_ = depth;
    shapeChanged();
}

ShapeDesc PlaneCollider::shapeDesc() const {
    ShapeDesc d;
    d.type = ShapeType::Plane;
    d.size = {width_, depth_, length_};
    return d;
}

}  // namespace engine
