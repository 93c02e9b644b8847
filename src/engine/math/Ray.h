#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half line from origin along a unit direction (normalised on the way in; a zero direction stays zero).
struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};

    constexpr Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction_(rayDirection.normalized()) {}

    constexpr Vector3 direction() const { return direction_; }
    void setDirection(Vector3 newDirection) { direction_ = newDirection.normalized(); }
    // The point distance along the ray.
    constexpr Vector3 getPoint(float distance) const { return origin + direction_ * distance; }

private:
    Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
