/*
 * Checks what rays, sphere and capsule casts, overlaps and closest-point calls report about
 * colliders. Most tests share a row of objects along +z, built anew for each test by the fixture's
 * constructor, and add their own where the row is not enough. Expected distances follow from the
 * surfaces: a box of depth 1 at z = 10 is met at 9.5, and a swept sphere stops one radius earlier.
 * None of these tests steps the world, so queries must see colliders as soon as they are created
 * or changed.
 */
#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;

namespace {

constexpr int kWall = 8;
constexpr int kDoor = 10;

// Along +z from (0, 1, 0): a trigger zone at 5, a wall at 10 (its own layer), a floating target at 15.
class Queries : public PhysicsTest {
protected:
    Rigidbody* target = nullptr;
    const Vector3 origin{0, 1, 0};

    // The order of creation matters: overlap results are expected in it, with the ground first.
    // The zone and the target keep the default layer; the wall alone gets another.
    Queries() {
        Physics::setLayerName(kWall, "wall");
        Physics::setLayerName(kDoor, "door");
        ground();
        box("zone", {0, 1, 5}, {4, 4, 1})->getComponent<BoxCollider>()->setIsTrigger(true);
        box("wall", {0, 1, 10}, {4, 4, 1})->setLayer(kWall);
        target = ball("target", {0, 1, 15}, 0.5f);
        target->setUseGravity(false);
    }
    // A missing collider becomes "?", so a failed comparison prints a name instead of
    // dereferencing null.
    static std::string nameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->name() : "?"; }
};

TEST_F(Queries, RaycastFindsTheClosestHitHonouringMasksAndTriggers) {
    using QTI = QueryTriggerInteraction;
    // One query with its filters and what it should meet. The global switch decides about triggers
    // only under UseGlobal; Ignore and Collide override it.
    struct Case {
        int mask;
        QTI triggers;
        bool globalHitTriggers;
        float maxDistance;
        const char* expected;  // "" for no hit
        float distance;
    };
    const int notWall = ~(1 << kWall);
    const Case cases[] = {
        {Physics::AllLayers, QTI::UseGlobal, true, Physics::kInfinity, "zone", 4.5f},
        {Physics::AllLayers, QTI::Ignore, true, Physics::kInfinity, "wall", 9.5f},
        {Physics::AllLayers, QTI::UseGlobal, false, Physics::kInfinity, "wall", 9.5f},
        {Physics::AllLayers, QTI::Collide, false, Physics::kInfinity, "zone", 4.5f},
        {notWall, QTI::Ignore, true, Physics::kInfinity, "target", 14.5f},
        {LayerMask::GetMask({"wall"}), QTI::UseGlobal, true, 20, "wall", 9.5f},
        {Physics::AllLayers, QTI::UseGlobal, true, 4, "", 0},
        {0, QTI::UseGlobal, true, Physics::kInfinity, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.mask << " " << static_cast<int>(c.triggers) << " " << c.maxDistance);
        Physics::setQueriesHitTriggers(c.globalHitTriggers);
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units,
        // with the zone at 4.5.
        bool any = Physics::Raycast(origin, {0, 0, 2}, hit, c.maxDistance, c.mask, c.triggers);
        // An empty string starts with its terminating zero, so this reads as "a hit is expected".
        EXPECT_EQ(any, *c.expected != 0);
        // The overload taking a Ray must agree with the one that fills in a hit.
        EXPECT_EQ(Physics::Raycast(Ray(origin, {0, 0, 1}), c.maxDistance, c.mask, c.triggers), any);
        if (!any) continue;
        EXPECT_EQ(nameOf(hit), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_TRUE(Vector3::Approximately(hit.point, origin + Vector3{0, 0, c.distance}, 1e-3f));
        EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}, 1e-3f));
    }
    RaycastHit hit;
    // With the wall masked out and the zone ignored, the target is first; it has a body, so the
    // hit must carry that body and its transform.
    ASSERT_TRUE(Physics::Raycast(origin, {0, 0, 1}, hit, 100, notWall, QTI::Ignore));
    EXPECT_EQ(hit.rigidbody.get(), target);
    EXPECT_EQ(hit.transform(), target->transform());
    EXPECT_EQ(hit.gameObject(), target->gameObject());
}

TEST_F(Queries, AllVariantsListEveryHitByDistance) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(origin, {0, 0, 1});
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(nameOf(h));
    // The zone is listed too, as this call leaves triggers at their default treatment.
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "wall", "target"}));
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    std::vector<RaycastHit> swept = Physics::SphereCastAll(origin, 0.3f, {0, 0, 1}, 50, Physics::AllLayers,
                                                           QueryTriggerInteraction::Ignore);
    ASSERT_EQ(swept.size(), 2u);
    EXPECT_EQ(nameOf(swept[0]), "wall");
    // The sphere stops one radius before each surface: 9.5 - 0.3 = 9.2 and 14.5 - 0.3 = 14.2.
    EXPECT_NEAR(swept[0].distance, 9.2f, 1e-2f);
    EXPECT_EQ(nameOf(swept[1]), "target");
    EXPECT_NEAR(swept[1].distance, 14.2f, 1e-2f);
}

TEST_F(Queries, CastsStartingInsideAColliderIgnoreIt) {
    const Vector3 inWall{0, 1, 10};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(inWall, {0, 0, 1}, hit));
    EXPECT_EQ(nameOf(hit), "target");
    // The wall around the start is left out of the full list as well, leaving the target alone.
    EXPECT_EQ(Physics::RaycastAll(inWall, {0, 0, 1}).size(), 1u);
    ASSERT_TRUE(Physics::SphereCast(inWall, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(nameOf(hit), "target");
    // By layer: the wall it starts in stays ignored, the body ahead is found only on its own layer.
    EXPECT_FALSE(Physics::SphereCast(inWall, 0.5f, {0, 0, 1}, hit, 50, 1 << kWall));
    ASSERT_TRUE(Physics::SphereCast(inWall, 0.5f, {0, 0, 1}, hit, 50, ~(1 << kWall)));
    EXPECT_EQ(nameOf(hit), "target");
    // Nothing in this test is on the door layer, so the mask filters out the target too.
    EXPECT_FALSE(Physics::SphereCast(inWall, 0.5f, {0, 0, 1}, hit, 50, 1 << kDoor));
    EXPECT_FALSE(Physics::Raycast(inWall, {0, 0, 1}, hit, 50, 1 << kDoor));
    // Grazing the ground at the start does not stop a low sphere cast either.
    ASSERT_TRUE(Physics::SphereCast({0, 0.2f, 0}, 0.3f, {0, 0, 1}, hit, 50, Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore));
    // The sphere at height 0.2 with radius 0.3 dips 0.1 into the ground from the start, yet the
    // wall is what it reports.
    EXPECT_EQ(nameOf(hit), "wall");
    // Overlaps do report what they are inside.
    std::vector<Collider*> inside = Physics::OverlapSphere(inWall, 0.1f);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0]->name(), "wall");
}

TEST_F(Queries, SphereAndCapsuleCastsSweepTheirWholeShape) {
    // The post spans x 0.3 to 0.5 and z 2.9 to 3.1; the bar spans y 1.5 to 1.7 and starts at z
    // 6.9. A bare ray at x = 0, y = 1 passes both.
    box("post", {0.4f, 1, 3}, {0.2f, 4, 0.2f})->setLayer(kDoor);
    box("bar", {0, 1.6f, 7}, {2, 0.2f, 0.2f})->setLayer(kDoor);
    const int door = 1 << kDoor;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(origin, {0, 0, 1}, hit, 50, door));
    // The post's near edge is 0.3 to the side of the path, so the sphere touches it sqrt(0.35² -
    // 0.3²) = 0.18 before z = 2.9, after about 2.72.
    ASSERT_TRUE(Physics::SphereCast(origin, 0.35f, {0, 0, 1}, hit, 50, door));
    EXPECT_EQ(nameOf(hit), "post");
    // Meeting the post's edge, which Bullet rounds by the box's margin (1 cm here).
    EXPECT_NEAR(hit.distance, 2.9f - std::sqrt(0.35f * 0.35f - 0.3f * 0.3f), 0.01f);
    EXPECT_NEAR(hit.point.x, 0.3f, 0.01f);
    EXPECT_NEAR(hit.point.z, 2.9f, 0.01f);
    // The normal points from the edge to the sphere's centre, mostly sideways: its z is about
    // -0.18 / 0.35 = -0.515, just past the limit.
    EXPECT_LT(hit.normal.z, -0.5f);
    // A capsule from 0.5 m to 1 m higher reaches under the bar, which a sphere at its foot passes.
    const Vector3 foot{-0.5f, 0.5f, 0};
    EXPECT_FALSE(Physics::SphereCast(foot, 0.2f, {0, 0, 1}, hit, 50, door));
    ASSERT_TRUE(Physics::CapsuleCast(foot, foot + Vector3::up, 0.2f, {0, 0, 1}, hit, 50, door));
    EXPECT_EQ(nameOf(hit), "bar");
    // The capsule's upper centre is at y = 1.5, level with the bar's lower edge, so it touches
    // head-on at 6.9 - 0.2 = 6.7.
    EXPECT_NEAR(hit.distance, 6.7f, 2e-3f);
    // A limit of 6.5 ends the sweep 0.2 before the bar.
    EXPECT_FALSE(Physics::CapsuleCast(foot, foot + Vector3::up, 0.2f, {0, 0, 1}, 6.5f, door));
}

TEST_F(Queries, OverlapsReportCollidersInCreationOrder) {
    using QTI = QueryTriggerInteraction;
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs)
            out.push_back(c->name());
        return out;
    };
    // A radius of 3 reaches below the ground's surface and covers z 7 to 13: the wall, but neither
    // the zone, which ends at 5.5, nor the target, which starts at 14.5.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 10}, 3)), (std::vector<std::string>{"ground", "wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 10}, 3, 1 << kWall)), (std::vector<std::string>{"wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 5}, 0.5f)), (std::vector<std::string>{"zone"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 5}, 0.5f, Physics::AllLayers, QTI::Ignore).empty());
    // The second argument holds half sizes: z runs from 10.4 to 14.6, just into the wall ending at
    // 10.5 and the target starting at 14.5.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 12.5f}, {0.1f, 0.1f, 2.1f})),
              (std::vector<std::string>{"wall", "target"}));
    // Turned by 90 degrees, the long side lies along x and the box spans only z 12.4 to 12.6, in
    // the gap.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1, 12.5f}, {0.1f, 0.1f, 2.1f}, Quaternion::Euler(0, 90, 0))),
              (std::vector<std::string>{}));
    // The target ends at z = 15.5; the first sphere reaches back to 15.2, the second only to 15.6.
    EXPECT_TRUE(Physics::CheckSphere({0, 1, 15.4f}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({0, 1, 15.8f}, 0.2f));
}

TEST_F(Queries, UnlimitedRayReachesFarAndStaysPrecise) {
    RaycastHit hit;
    // Mask 1 is the bit of layer 0, the default one, where the ground is.
    ASSERT_TRUE(Physics::Raycast({3, 1000, 4}, {0, -1, 0}, hit, Physics::kInfinity, 1));
    EXPECT_EQ(nameOf(hit), "ground");
    EXPECT_NEAR(hit.distance, 1000.0f, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::up, 1e-4f));
    EXPECT_FALSE(Physics::Raycast({3, 1000, 4}, {0, 1, 0}));
    // A zero direction gives no hit, even though the ground lies below.
    EXPECT_FALSE(Physics::Raycast({3, 1000, 4}, Vector3::zero));
}

// The collider sits on the child and the body on the parent. The hit keeps both apart: its
// collider is the head's, while its transform is that of the body.
TEST_F(Queries, HitOnAChildColliderNamesTheChildAndItsBody) {
    GameObject* root = world.createObject("player");
    root->transform()->setPosition({5, 0, 0});
    Rigidbody* rb = root->addComponent<Rigidbody>();
    rb->setIsKinematic(true);
    GameObject* head = world.createObject("head");
    head->transform()->setParent(root->transform(), false);
    head->transform()->setLocalPosition({0, 1.7f, 0});
    SphereCollider* headCollider = head->addComponent<SphereCollider>();
    headCollider->setRadius(0.15f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 1.7f, -3}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), headCollider);
    EXPECT_EQ(hit.rigidbody.get(), rb);
    EXPECT_EQ(hit.transform(), root->transform());
    // The head is at z = 0 with radius 0.15, so the ray from z = -3 travels 3 - 0.15.
    EXPECT_NEAR(hit.distance, 2.85f, 1e-3f);
}

TEST(MeshQueries, MeshColliderIsHitFromItsFrontOnly) {
    TinyWorld t;
    GameObject* go = t.world.createObject("mesh");
    go->transform()->setPosition({0, 2, 0});
    // Scaled by 2, the quad covers x and z from 0 to 2, so the ray at 1.5 hits only if the scale
    // reaches the mesh.
    go->transform()->setLocalScale({2, 1, 2});
    MeshCollider* mesh = go->addComponent<MeshCollider>();
    // A unit quad facing up (clockwise seen from above), plus an out-of-range triangle that is dropped.
    mesh->setMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3, 0, 1, 9});
    // Index 9 has no vertex among the four, so its whole triangle goes and 6 of the 9 indices
    // remain.
    EXPECT_EQ(mesh->indices().size(), 6u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.5f, 5, 1.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), mesh);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::up, 1e-4f));
    // From below, the ray meets the back of the quad and passes through.
    EXPECT_FALSE(Physics::Raycast({1.5f, 0, 1.5f}, {0, 1, 0}));
    EXPECT_FALSE(Physics::Raycast({2.5f, 5, 1.5f}, {0, -1, 0}));
    Bounds b = mesh->bounds();
    EXPECT_TRUE(Vector3::Approximately(b.min(), {0, 2, 0}));
    EXPECT_TRUE(Vector3::Approximately(b.max(), {2, 2, 2}));
}

TEST_F(Queries, BoundsAndClosestPointFollowShapeAndScale) {
    Rigidbody* b = ball("ball", {0, 3, 0});
    Collider* sphere = b->gameObject()->getComponent<Collider>();
    EXPECT_NEAR(sphere->bounds().size().x * 0.5f, 0.11f, 1e-6f);  // the ball's radius as the game measures it
    GameObject* stretched = box("stretched", {10, 3, 0}, {1, 1, 1});
    stretched->transform()->setLocalScale({2, 1, 1});
    stretched->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    Bounds sb = stretched->getComponent<Collider>()->bounds();
    // The scale applies along the box's own x axis, which the turn lays along world z, so the
    // length of 2 shows up there.
    EXPECT_TRUE(Vector3::Approximately(sb.size(), {1, 1, 2}, 1e-5f));
    GameObject* pill = world.createObject("pill");
    pill->transform()->setPosition({-10, 3, 0});
    CapsuleCollider* capsule = pill->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    EXPECT_TRUE(Vector3::Approximately(capsule->bounds().size(), {0.6f, 1.8f, 0.6f}, 1e-5f));
    // The capsule's straight part runs from y 3.3 to 4.5, so at 3.5 the nearest point is one
    // radius out from the axis. The point in the next check is inside and comes back as it is.
    EXPECT_TRUE(Vector3::Approximately(capsule->ClosestPoint({-10, 3.5f, 2}), {-10, 3.5f, 0.3f}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(capsule->ClosestPoint({-10, 3.5f, 0.1f}), {-10, 3.5f, 0.1f}));
    EXPECT_TRUE(Vector3::Approximately(sphere->ClosestPoint({0, 10, 0}), {0, 3.11f, 0}, 1e-5f));
    // Changed at run time, the capsule is what queries meet at once.
    capsule->setDirection(0);
    // Direction 0 lays the capsule along x. The height of 1.8 still includes the round ends, now
    // of radius 0.5.
    capsule->setRadius(0.5f);
    EXPECT_TRUE(Vector3::Approximately(capsule->bounds().size(), {1.8f, 1, 1}, 1e-5f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 3.9f, -5}, {0, 0, 1}, hit));
    // The ray at y = 3.9 goes through the axis and meets the surface at 5 - 0.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    capsule->setEnabled(false);
    // A disabled collider reports empty bounds and is no longer found by queries.
    EXPECT_EQ(capsule->bounds().size(), Vector3::zero);
    EXPECT_FALSE(Physics::Raycast({-10, 3.9f, -5}, {0, 0, 1}, hit));
}

}  // namespace
