/*
 * Tests the ray, plane, bounding box and rectangle types with hand-computed numbers. Rays feed the
 * plane and box queries, which report a distance along a normalised direction, so the expected
 * distances are true lengths even when a case is written with an unnormalised direction. The cases
 * concentrate on borders: touching shapes, origins on a surface, parallel or opposite rays, and
 * rectangles with negative size. Much of the box and rectangle checking mutates one object step by
 * step, so the order of those statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

// Both the constructor and setDirection normalise, which makes the getPoint argument a distance:
// 2.5 along z from z = 3 gives 5.5. A zero direction stays zero and does not turn into NaN.
TEST(RayTest, DirectionIsNormalised) {
    Ray r(Vector3{1, 2, 3}, Vector3{0, 0, 10});
    EXPECT_EQ(r.direction(), Vector3::forward);
    EXPECT_EQ(r.getPoint(2.5f), (Vector3{1, 2, 5.5f}));
    r.setDirection(Vector3{3, 4, 0});
    EXPECT_TRUE(Near(r.direction(), Vector3{0.6f, 0.8f, 0}));
    EXPECT_EQ(Ray(Vector3::zero, Vector3::zero).direction(), Vector3::zero);
    EXPECT_EQ(Ray().direction(), Vector3::forward);
}

TEST(PlaneTest, ConstructionAndDistances) {
    // The normal is normalised and distance is -dot(normal, point), here -(1 * 2) = -2. The signed
    // distance of a point is dot(normal, point) + distance, so y = 5 gives 5 - 2 = 3.
    Plane ground(Vector3::up * 3.0f, Vector3{5, 2, -1});
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vector3{0, 5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vector3{9, -1, 9}), -3.0f);
    EXPECT_TRUE(ground.getSide(Vector3{0, 3, 0}));
    EXPECT_FALSE(ground.getSide(Vector3{0, 1, 0}));
    EXPECT_TRUE(ground.sameSide(Vector3{0, 3, 0}, Vector3{4, 9, 1}));
    EXPECT_FALSE(ground.sameSide(Vector3{0, 3, 0}, Vector3{4, -9, 1}));
    EXPECT_TRUE(Near(ground.closestPointOnPlane(Vector3{7, 10, 8}), Vector3{7, 2, 8}));
    // Flipping negates the signed distances but keeps the same surface, so the point that was 3 in
    // front is now 3 behind.
    Plane flipped = ground.flipped();
    EXPECT_EQ(flipped.normal, Vector3::down);
    EXPECT_FLOAT_EQ(flipped.getDistanceToPoint(Vector3{0, 5, 0}), -3.0f);
    // Moves the surface along the offset, from y = 2 to y = 3. The stored distance therefore has
    // to fall when moving along the normal.
    ground.translate(Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vector3{0, 3, 0}), 0.0f);

    // Three points running clockwise seen from above give an upward normal.
    Plane p3(Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0});
    EXPECT_TRUE(Near(p3.normal, Vector3::up));
    EXPECT_FLOAT_EQ(p3.getDistanceToPoint(Vector3{3, 4, 5}), 3.0f);
    // Only the normal is normalised here. The given distance is kept at 4 and not divided by the
    // normal's length of 2.
    Plane byDistance(Vector3::forward * 2.0f, 4.0f);
    EXPECT_EQ(byDistance.normal, Vector3::forward);
    EXPECT_FLOAT_EQ(byDistance.getDistanceToPoint(Vector3::zero), 4.0f);
}

// A hit needs an enter value strictly above 0, whichever side the ray comes from. In the goal case
// the ray must cover 50 - 39 = 11 in z, and because its direction is normalised the travelled
// length is 11 times the length of the direction as written.
TEST(PlaneTest, Raycast) {
    const struct {
        Plane plane;
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        // Down onto the ground from 10 m: hit at 10.
        {Plane(Vector3::up, Vector3::zero), Ray(Vector3{3, 10, 4}, Vector3::down), true, 10.0f},
        // Slanted: 45 degrees down from 5 m high travels 5 * sqrt(2).
        {Plane(Vector3::up, Vector3::zero), Ray(Vector3{0, 5, 0}, Vector3{0, -1, 1}), true,
         5.0f * std::sqrt(2.0f)},
        // From below through the plane, normal facing away.
        {Plane(Vector3::up, Vector3{0, 2, 0}), Ray(Vector3{0, -1, 0}, Vector3::up), true, 3.0f},
        // Pointing away: no hit, enter is the distance behind the origin (negative).
        {Plane(Vector3::up, Vector3::zero), Ray(Vector3{0, 10, 0}, Vector3::up), false, -10.0f},
        // Parallel: no hit, enter 0.
        {Plane(Vector3::up, Vector3::zero), Ray(Vector3{0, 10, 0}, Vector3::forward), false, 0.0f},
        // Origin on the plane: enter 0 is not a hit.
        {Plane(Vector3::up, Vector3::zero), Ray(Vector3{0, 0, 0}, Vector3::down), false, 0.0f},
        // The goal plane z = 50, shot from the penalty spot.
        {Plane(Vector3::back, Vector3{0, 0, 50}), Ray(Vector3{0, 0.11f, 39}, Vector3{0.2f, 0.1f, 1}), true,
         11.0f * Vector3{0.2f, 0.1f, 1}.magnitude()},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, which proves that raycast writes enter on a miss
        // as well as on a hit.
        float enter = 123.0f;
        EXPECT_EQ(c.plane.raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hit) {
            EXPECT_NEAR(c.plane.getDistanceToPoint(c.ray.getPoint(enter)), 0.0f, 1e-4f);
        }
    }
}

TEST(BoundsTest, SizeMinMaxAndGrowth) {
    // The constructor takes the centre and the full size, and extents holds half of it. Centre (1,
    // 2, 3) with size (2, 4, 6) therefore starts at the origin.
    Bounds b(Vector3{1, 2, 3}, Vector3{2, 4, 6});
    EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    EXPECT_EQ(b.min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
    // Only the x minimum lies outside the box, so the other faces must stay where they are.
    b.encapsulate(Vector3{-2, 1, 1});
    EXPECT_EQ(b.min(), (Vector3{-2, 0, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
    // The added box spans y 9 to 11 and z -1 to 1, so it raises the top to 11 and also lowers the
    // z minimum to -1.
    b.encapsulate(Bounds(Vector3{0, 10, 0}, Vector3{2, 2, 2}));
    EXPECT_EQ(b.max(), (Vector3{2, 11, 6}));
    // The amount is added to the full size, so each face moves out by 1: the minimum goes from
    // (-2, 0, -1) to (-3, -1, -2).
    b.expand(2.0f);
    EXPECT_EQ(b.min(), (Vector3{-3, -1, -2}));
    b.setMinMax(Vector3{0, 0, 0}, Vector3{1, 1, 1});
    EXPECT_EQ(b.center, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Bounds::FromMinMax(Vector3{0, 0, 0}, Vector3{1, 1, 1}), b);
    b.expand(Vector3{2, 0, 0});
    EXPECT_EQ(b.size(), (Vector3{3, 1, 1}));
}

TEST(BoundsTest, ContainsIntersectsClosestPoint) {
    Bounds b(Vector3::zero, Vector3{2, 2, 2});
    EXPECT_TRUE(b.contains(Vector3::zero));
    EXPECT_TRUE(b.contains(Vector3{1, 1, 1}));  // faces included
    EXPECT_FALSE(b.contains(Vector3{1.01f, 0, 0}));
    EXPECT_TRUE(b.intersects(Bounds(Vector3{2, 0, 0}, Vector3{2, 2, 2})));  // touching
    EXPECT_FALSE(b.intersects(Bounds(Vector3{2.5f, 0, 0}, Vector3{2, 2, 2})));
    EXPECT_TRUE(b.intersects(Bounds(Vector3{0, 0, 0}, Vector3{0.1f, 0.1f, 0.1f})));
    // Each axis is clamped to the box on its own: 5 becomes 1, 0.5 is kept and -7 becomes -1. A
    // point inside is returned unchanged.
    EXPECT_EQ(b.closestPoint(Vector3{5, 0.5f, -7}), (Vector3{1, 0.5f, -1}));
    EXPECT_EQ(b.closestPoint(Vector3{0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
    // The nearest point is (1, 0, 0), which is 3 away, and the result is the square of that.
    EXPECT_FLOAT_EQ(b.sqrDistance(Vector3{4, 0, 0}), 9.0f);
}

// The box spans z 9 to 11, so a ray from the origin enters at 9. The slanted ray reaches z = 9 at
// y = 0.9, still within the face, and its distance is measured along the slant. A box behind the
// origin is a miss, while an origin inside is a hit with a negative distance.
TEST(BoundsTest, IntersectRay) {
    Bounds b(Vector3{0, 0, 10}, Vector3{2, 2, 2});
    const struct {
        Ray ray;
        bool hit;
        float distance;
    } cases[] = {
        {Ray(Vector3::zero, Vector3::forward), true, 9.0f},
        {Ray(Vector3{0, 5, 0}, Vector3::forward), false, 0.0f},
        {Ray(Vector3::zero, Vector3::back), false, 0.0f},
        {Ray(Vector3{0, 0, 10}, Vector3::forward), true, -1.0f},  // inside: negative entry
        {Ray(Vector3{0.5f, 0.5f, 0}, Vector3::forward), true, 9.0f},
        {Ray(Vector3{-5, 0, 10}, Vector3::right), true, 4.0f},
        {Ray(Vector3{0, 0, 0}, Vector3{0, 1, 10}), true, 9.0f * Vector3{0, 0.1f, 1}.magnitude()},
    };
    for (const auto& c : cases) {
        float d = 42.0f;
        EXPECT_EQ(b.intersectRay(c.ray, d), c.hit);
        EXPECT_EQ(b.intersectRay(c.ray), c.hit);
        // The distance is checked only on a hit, so no value is promised for a miss.
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f);
        }
    }
}

TEST(RectTest, EdgesContainsOverlaps) {
    Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.xMin(), 10.0f);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), (Vector2{60, 45}));
    EXPECT_EQ(r.size(), (Vector2{100, 50}));
    EXPECT_EQ(r.position(), (Vector2{10, 20}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);
    EXPECT_EQ(Rect::FromPositionSize(Vector2{10, 20}, Vector2{100, 50}), r);

    EXPECT_TRUE(r.contains(Vector2{10, 20}));    // min edges in
    EXPECT_FALSE(r.contains(Vector2{110, 40}));  // max edges out
    EXPECT_FALSE(r.contains(Vector2{50, 70}));
    EXPECT_TRUE(r.contains(Vector2{109.9f, 69.9f}));
    EXPECT_TRUE(r.contains(Vector3{50, 30, 99}));  // z ignored

    // Covers the same area as r, described from the opposite corner with negative width and
    // height. Without the extra true argument, contains and overlaps treat it as holding nothing
    // here.
    Rect inverted{110, 70, -100, -50};
    EXPECT_FALSE(inverted.contains(Vector2{50, 30}));
    EXPECT_TRUE(inverted.contains(Vector2{50, 30}, true));

    EXPECT_TRUE(r.overlaps(Rect{100, 60, 50, 50}));
    EXPECT_FALSE(r.overlaps(Rect{110, 20, 10, 10}));  // touching only
    EXPECT_FALSE(r.overlaps(inverted));
    EXPECT_TRUE(r.overlaps(inverted, true));

    Rect moved = r;
    // Moving one edge keeps the opposite edge fixed and changes the size: with xMax held at 110,
    // an xMin of 0 gives width 110.
    moved.setXMin(0);
    EXPECT_EQ(moved.xMax(), 110.0f);
    EXPECT_EQ(moved.width, 110.0f);
    moved.setYMax(100);
    EXPECT_EQ(moved.height, 80.0f);
    moved.setCenter(Vector2{0, 0});
    EXPECT_EQ(moved.center(), (Vector2{0, 0}));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2{0.5f, 1}), (Vector2{60, 70}));
    // x is (35 - 10) / 100 = 0.25. y would be (95 - 20) / 50 = 1.5 and is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2{35, 95}), (Vector2{0.25f, 1}));
}

}  // namespace
