/*
 * A box-shaped collider, one unit wide and centred on its object by default; its setters must
 * notify the base of every change.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 size() const { return size_; }
    void setSize(Vector3 s);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    ShapeDesc shapeDesc() const override;

private:
    Vector3 size_{1.0f, 1.0f, 1.0f};
    Vector3 center_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
