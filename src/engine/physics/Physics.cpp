/*
 * Answers physics queries against the current world and edits the shared layer settings. A query
 * fetches the world's query runner, turns the mask and trigger choice into a filter, builds a
 * temporary Bullet shape where one is needed and hands all of it to the runner. With no current
 * world or no scene, queries report no hit or an empty list. The layer functions write to the one
 * PhysicsSettings instance, so their effect is not bound to a single world.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {
namespace {

// Lower limit for the radii and box half extents of query shapes, so a zero or negative size still
// gives Bullet a shape with some volume.
constexpr float kMinRadius = 1e-4f;

// Guards both the array index and the bit shift made from a layer number. Setters given a layer
// outside 0 to 31 do nothing.
bool validLayer(int layer) {
    return layer >= 0 && layer < PhysicsSettings::kLayerCount;
}

// Looked up anew for each query, because the current world can change between calls. Callers must
// test for null before using it.
const QueryRunner* runner() {
    World* world = World::current();
    PhysicsScene* scene = world ? PhysicsScene::of(*world) : nullptr;
    return scene ? &scene->queries() : nullptr;
}

QueryFilter filterOf(int layerMask, QueryTriggerInteraction triggers) {
    // UseGlobal is resolved here, at call time, so the runner gets a plain yes or no and a later
    // change of the global flag does not affect this query.
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
    return {layerMask, hit};
}

// A capsule shape between two cap centres, and its rotation (Bullet capsules lie along y).
struct CapsuleProbe {
    btCapsuleShape shape;
    Vector3 center;
    Quaternion rotation;
    // Bullet measures a capsule's height between the cap centres, so the distance between the
    // points fits as it is: points 2 apart with radius 0.5 make a capsule 3 long overall. Equal
    // points give height zero, in effect a sphere.
    CapsuleProbe(Vector3 p1, Vector3 p2, float radius)
        : shape(std::max(radius, kMinRadius), Vector3::Distance(p1, p2)),
          center((p1 + p2) * 0.5f),
          rotation(Quaternion::FromToRotation(Vector3::up, p2 - p1)) {}
};

}  // namespace

void Physics::setLayerName(int layer, std::string name) {
    if (validLayer(layer))
        PhysicsSettings::get().layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!validLayer(layer1) || !validLayer(layer2)) return;
    PhysicsSettings& s = PhysicsSettings::get();
    // Both rows are written so that the lookup gives the same answer in either order. For layers 3
    // and 5 that is bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int a, int b) {
        // The one is unsigned so that layer 31 can shift into the top bit without signed overflow.
        std::uint32_t bit = 1u << b;
        auto& row = s.ignore[static_cast<std::size_t>(a)];
        row = ignore ? (row | bit) : (row & ~bit);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Goes up even when the bits end up unchanged, so a repeated call counts as a matrix change
    // too.
    s.matrixRevision++;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!validLayer(layer1) || !validLayer(layer2)) return false;
    return !PhysicsSettings::get().collides(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return PhysicsSettings::get().queriesHitTriggers;
}

void Physics::setQueriesHitTriggers(bool hit) {
    PhysicsSettings::get().queriesHitTriggers = hit;
}

void Physics::resetSettings() {
    PhysicsSettings::reset();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    // The null hit pointer tells the runner that only the yes or no is wanted.
    return q && q->raycast(origin, direction, maxDistance, filterOf(layerMask, triggers), nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QTI triggers) {
    const QueryRunner* q = runner();
    return q && q->raycast(origin, direction, maxDistance, filterOf(layerMask, triggers), &hit);
}

// The Ray overloads just unpack origin and direction; the runner lookup and the filter are left to
// the overload they call.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
    return Raycast(ray.origin, ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers) {
    return Raycast(ray.origin, ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    return q ? q->raycastAll(origin, direction, maxDistance, filterOf(layerMask, triggers))
             : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
    return RaycastAll(ray.origin, ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    // The shape lives on the stack and is gone at return, so the runner must not keep a reference
    // to it.
    btSphereShape sphere(std::max(radius, kMinRadius));
    return q && q->sweep(sphere, origin, Quaternion::identity, direction, maxDistance,
                         filterOf(layerMask, triggers), &hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QTI triggers) {
    return SphereCast(ray.origin, radius, ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    btSphereShape sphere(std::max(radius, kMinRadius));
    return q ? q->sweepAll(sphere, origin, Quaternion::identity, direction, maxDistance,
                           filterOf(layerMask, triggers))
             : std::vector<RaycastHit>{};
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                          int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    CapsuleProbe probe(point1, point2, radius);
    return q && q->sweep(probe.shape, probe.center, probe.rotation, direction, maxDistance,
                         filterOf(layerMask, triggers), nullptr);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    CapsuleProbe probe(point1, point2, radius);
    return q && q->sweep(probe.shape, probe.center, probe.rotation, direction, maxDistance,
                         filterOf(layerMask, triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    btSphereShape sphere(std::max(radius, kMinRadius));
    return q ? q->overlap(sphere, position, Quaternion::identity, filterOf(layerMask, triggers))
             : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QTI triggers) {
    const QueryRunner* q = runner();
    // The limit applies per axis: half extents (1, 0, 1) become (1, 0.0001, 1), so a flat box
    // keeps its other sizes.
    btBoxShape box(toBt(Vector3::Max(halfExtents, Vector3::one * kMinRadius)));
    return q ? q->overlap(box, center, orientation, filterOf(layerMask, triggers)) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QTI triggers) {
    // Gathers the full overlap list only to see whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

}  // namespace engine
