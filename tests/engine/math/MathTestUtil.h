/*
 * Gives the maths tests value printers and comparisons that return a gtest AssertionResult, so a
 * failed EXPECT_TRUE shows both operands. The Near overloads compare component by component,
 * SameRotation compares what two quaternions do to the axes, and SameAngles compares Euler triples
 * modulo a full turn. On failure they format their operands through PrintToString, which picks up
 * the PrintTo overloads.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Readable failure messages and tolerance checks for the maths tests.
namespace engine {

// The PrintTo overloads sit in namespace engine because gtest finds them by argument-dependent
// lookup. Moved to another namespace, they would no longer be picked up for these types.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace mathtest {

inline bool finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool finite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The tolerance applies to each component separately and is inclusive, so a tolerance of 0 demands
// equal values. A NaN component makes its comparison false and the check fails.
inline ::testing::AssertionResult Near(engine::Vector2 a, engine::Vector2 b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs "
                                         << ::testing::PrintToString(b) << " (tolerance " << tol << ")";
}

inline ::testing::AssertionResult Near(engine::Vector4 a, engine::Vector4 b, float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol &&
        std::fabs(a.w - b.w) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

// Uses the engine's own Color::Approximately, so a change to that function also changes what the
// colour tests accept.
inline ::testing::AssertionResult Near(engine::Color a, engine::Color b, float tol = 1e-5f) {
    if (engine::Color::Approximately(a, b, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

// Same rotation (q and -q alike) within tolDeg degrees, checked independently of Quaternion::Angle by
// rotating the three axes.
inline ::testing::AssertionResult SameRotation(engine::Quaternion a, engine::Quaternion b,
                                               float tolDeg = 1e-3f) {
    using engine::Vector3;
    float worst = 0.0f;
    for (Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        Vector3 va = a * axis, vb = b * axis;
        float d = (va - vb).magnitude();
        // Turns the chord between two rotated unit axes into an angle: a chord is 2 * sin(angle /
        // 2). For 90 degrees d is about 1.414, half is 0.707, asin gives 45 and doubling gives 90.
        // The cap at 1 keeps rounding from pushing asin out of its domain.
        float deg = 2.0f * std::asin(std::fmin(1.0f, d * 0.5f)) * engine::Mathf::Rad2Deg;
        worst = std::fmax(worst, deg);
    }
    // fmin and fmax drop a NaN operand, so finiteness is tested on its own and not left to the
    // value of worst.
    if (worst <= tolDeg && finite(a) && finite(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b) << " differ by " << worst
           << " degrees";
}

// Each Euler angle equal modulo 360 within tol degrees.
inline ::testing::AssertionResult SameAngles(engine::Vector3 a, engine::Vector3 b, float tol = 1e-3f) {
    // Takes the shorter way round the circle. For 359 and 1 the remainder is 358, and 360 - 358
    // gives a difference of 2.
    auto diff = [](float x, float y) {
        float d = std::fmod(std::fabs(x - y), 360.0f);
        return std::fmin(d, 360.0f - d);
    };
    if (diff(a.x, b.x) <= tol && diff(a.y, b.y) <= tol && diff(a.z, b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

}  // namespace mathtest
