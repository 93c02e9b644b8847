#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis: height is end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 c);
    // 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void setDirection(int axis);
    ShapeDesc shapeDesc() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_{0.0f, 0.0f, 0.0f};
    int direction_ = 1;
};

}  // namespace engine
