#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A static ground: the half-space below the object's x-z plane, the object's
// up axis its surface normal. Touching it costs a fraction of a box's test.
// It is looked for within its width (along x) and length (along z), down to
// its depth below the surface: what lies in there is inside it, and contacts
// and casts that reach in there meet the plane itself. Rays meet the surface
// from above only. On a moving body it stays out of the simulation, as meshes do.
class PlaneCollider final : public Collider {
public:
    float width() const { return width_; }
    float length() const { return length_; }
    void setSize(float width, float length);
    float depth() const { return depth_; }
    void setDepth(float depth);
    ShapeDesc shapeDesc() const override;

private:
    float width_ = 10.0f;
    float length_ = 10.0f;
    float depth_ = 1.0f;
};

}  // namespace engine
