/*
 * Checks that a plane collider behaves like a flat box as ground and that queries meet it only
 * within its limited patch. The bouncing test runs the same drop once on each ground and compares
 * the two records, so the box serves as the reference. The other tests let capsules settle on the
 * plane and aim rays, sphere casts and overlaps at it.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

using PlaneGround = PhysicsTest;

enum class Ground { Box, Plane };

GameObject* groundOf(TinyWorld& t, Ground kind) {
    return kind == Ground::Box ? t.ground() : t.groundPlane();
}

// A ball dropped and let bounce for 8 s: its height every step, what the ground heard and where it ended.
struct Drop {
    std::vector<float> heights;
    std::vector<std::string> heard;
    Vector3 restedAt;
    bool asleep = false;
};

// Runs one drop in a world of its own, so that two calls with different grounds share no bodies.
// The contact log hangs on the ground and therefore records what the ground hears, not the ball.
Drop drop(Ground kind, float bounciness, Vector3 spin = Vector3::zero) {
    TinyWorld t;
    ContactLog* log = groundOf(t, kind)->addComponent<ContactLog>();
    Rigidbody* rb = t.ball("ball", {0, 2, 0});
    rb->setAngularVelocity(spin);
    PhysicMaterial& m = rb->gameObject()->getComponent<SphereCollider>()->material();
    m.bounciness = bounciness;
    // With Maximum the ground's own bounciness cannot pull the ball's value down.
    m.bounceCombine = PhysicMaterialCombine::Maximum;
    Drop d;
    for (int i = 0; i < 400; ++i) {
        t.steps(1);
        d.heights.push_back(rb->position().y);
    }
    for (const std::string& line : log->lines) {
        // Repeated lines collapse into one, so enter, stay, stay, exit becomes enter, stay, exit.
        // The comparison then rests on the order of events and not on how many steps a contact
        // lasted.
        if (d.heard.empty() || d.heard.back() != line) d.heard.push_back(line);
    }
    d.restedAt = rb->position();
    d.asleep = rb->isSleeping();
    return d;
}

TEST_F(PlaneGround, BallBouncesAndRestsOnThePlaneAsOnTheBox) {
    struct Case {
        float bounciness;
        Vector3 spin;  // a spinning ball bounces off sideways and rolls on, never resting
        float along;   // how far apart the two may end up
    };
    for (Case c : {Case{0.0f, {}, 1e-4f}, Case{0.6f, {}, 1e-4f}, Case{0.8f, {3, 0, 5}, 0.01f}}) {
        SCOPED_TRACE(c.bounciness);
        Drop onBox = drop(Ground::Box, c.bounciness, c.spin);
        Drop onPlane = drop(Ground::Plane, c.bounciness, c.spin);
        ASSERT_EQ(onPlane.heights.size(), onBox.heights.size());
        float worst = 0;
        // Only the largest gap between the two paths counts, so a single step that strays by 1 mm
        // fails the case.
        for (std::size_t i = 0; i < onBox.heights.size(); ++i)
            worst = std::max(worst, std::fabs(onPlane.heights[i] - onBox.heights[i]));
        EXPECT_LT(worst, 1e-3f);
        // Enter, stays, and for a bouncing ball exits and enters again, in the same order.
        EXPECT_EQ(onPlane.heard, onBox.heard);
        // The ball's centre stays one radius, 0.11, above the surface, even when it is still
        // rolling.
        EXPECT_NEAR(onPlane.restedAt.y, 0.11f, 0.005f);
        EXPECT_LT(Vector3::Distance(onPlane.restedAt, onBox.restedAt), c.along);
        EXPECT_EQ(onPlane.asleep, onBox.asleep);
    }
}

// A player's capsule standing on its end (rotation frozen) and a loose one that falls flat.
TEST_F(PlaneGround, CapsulesComeToRestOnThePlane) {
    ContactLog* log = groundPlane()->addComponent<ContactLog>();
    GameObject* standing = world.createObject("standing");
    // The centre at 0.9 with height 1.8 puts the capsule's lower end at the object's own position,
    // so it drops 0.5 m and its position should end at 0.
    standing->transform()->setPosition({0, 0.5f, 0});
    auto* body = standing->addComponent<CapsuleCollider>();
    body->setRadius(0.3f);
    body->setHeight(1.8f);
    body->setCenter({0, 0.9f, 0});
    Rigidbody* upright = standing->addComponent<Rigidbody>();
    upright->setMass(70);
    upright->setFreezeRotation(true);

    GameObject* loose = world.createObject("loose");
    loose->transform()->setPosition({3, 1, 0});
    // The tilt of 60 degrees makes the capsule topple instead of balancing on its end.
    loose->transform()->setRotation(Quaternion::Euler(0, 0, 60));
    auto* stick = loose->addComponent<CapsuleCollider>();
    stick->setRadius(0.1f);
    stick->setHeight(1.0f);
    Rigidbody* fallen = loose->addComponent<Rigidbody>();
    steps(400);

    EXPECT_NEAR(standing->transform()->position().y, 0.0f, 0.005f);
    EXPECT_TRUE(upright->isSleeping());
    // Lying flat, the capsule's axis is one radius above the ground.
    EXPECT_NEAR(loose->transform()->position().y, 0.1f, 0.005f);
    EXPECT_NEAR(loose->transform()->up().y, 0.0f, 0.02f);  // lying along the ground
    EXPECT_TRUE(fallen->isSleeping());
    // A single enter without an exit shows that the standing capsule did not lose contact while
    // settling.
    EXPECT_EQ(log->count("enter:standing"), 1);
    EXPECT_EQ(log->count("enter:loose"), 1);
    EXPECT_EQ(log->count("exit:standing"), 0);
}

TEST_F(PlaneGround, QueriesMeetThePlaneWithinItsPatch) {
    // The surface is raised to y = 1, so a ray from y = 5 travels 4.
    GameObject* g = groundPlane(1);
    auto* plane = g->getComponent<PlaneCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, -20}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(hit.point, {10, 1, -20}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::up, 1e-5f));
    EXPECT_EQ(hit.collider, plane);
    // Slanting down from far off, without a length: still precise.
    ASSERT_TRUE(Physics::Raycast({0, 31, -30}, Vector3{0, -1, 1}.normalized(), hit));
    EXPECT_TRUE(Vector3::Approximately(hit.point, {0, 1, 0}, 1e-3f));
    EXPECT_FALSE(Physics::Raycast({60, 5, 0}, {0, -1, 0}));     // beside the patch
    // The start at 0.5 lies between the bounds' bottom at 0 and the surface at 1, and a ray from
    // there does not hit.
    EXPECT_FALSE(Physics::Raycast({10, 0.5f, 0}, {0, -1, 0}));  // from inside
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, {0, 1, 0}));

    ASSERT_TRUE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, -1, 0}, hit));
    // The sphere touches when its centre is at 1.5, so it travels 3 - 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // The sphere reaches down to 0.9, below the surface; the next one stops at 1.1, above it.
    EXPECT_EQ(Physics::OverlapSphere({0, 1.2f, 0}, 0.3f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1.4f, 0}, 0.3f).empty());

    EXPECT_TRUE(Vector3::Approximately(plane->bounds().min(), {-50, 0, -50}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(plane->bounds().max(), {50, 1, 50}, 1e-4f));
    // A point above is dropped onto the surface, while a point inside the bounds comes back
    // unchanged.
    EXPECT_TRUE(Vector3::Approximately(plane->ClosestPoint({3, 4, 2}), {3, 1, 2}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(plane->ClosestPoint({3, 0.5f, 2}), {3, 0.5f, 2}));
}

}  // namespace
