/*
 * Declares a sphere collider whose private dimensions change only through setters, so that each
 * change can announce itself to the base class.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    ShapeDesc shapeDesc() const override;

private:
    float radius_ = 0.5f;
    Vector3 center_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
