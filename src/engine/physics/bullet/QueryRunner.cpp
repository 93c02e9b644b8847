/*
 * Answers ray, sweep and overlap queries against the Bullet world and turns the results into
 * engine hits. Rays and sweeps hand Bullet a collector, which drops objects the filter rules out,
 * maps each reported contact to a collider proxy and stores it in a shared Hits. For a nearest
 * query the collector also shortens the remaining search as it goes; for a full one it gathers
 * everything, and the list is then cut to one hit per collider, ordered by distance. Overlaps use
 * a contact test, which sweeps run as well to learn what to ignore at their start.
 */
#include "engine/physics/bullet/QueryRunner.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {

// A raw hit as the collectors record it; it becomes a RaycastHit only once it is known to be part
// of the answer.
struct QueryRunner::Found {
    ColliderProxy* proxy;
    float distance;
    Vector3 point;
    Vector3 normal;
};

namespace {

// Null is refused here, so callers can pass on a proxy lookup unchecked. The layer is a bit
// position and has to lie within 0 to 31: mask 5 (binary 101) takes layers 0 and 2 but not 1.
bool accepts(const ColliderProxy* p, QueryFilter f) {
    return p && (static_cast<unsigned>(f.layerMask) & (1u << p->layer)) != 0 &&
           (f.hitTriggers || !p->trigger);
}

// Whether an object holds a collider the filter could report. The others are skipped before their narrow
// phase: a query by layer then costs what its layers hold, not what it passes through or starts in.
bool mayAccept(const btBroadphaseProxy* proxy, QueryFilter f) {
    const ObjectTag* tag = tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // In doubt the answer is yes: this is only an early cull, and the collectors apply the filter
    // again to each hit.
    if (!tag) return true;
    if (tag->single) return accepts(tag->single, f);
    if (!tag->body) return true;
    // One matching member lets the whole body through, so hits on its other members still have to
    // be refused one by one.
    return std::any_of(tag->body->members.begin(), tag->body->members.end(),
                       [f](const ColliderProxy* m) { return BodyProxy::solid(m) && accepts(m, f); });
}

// Bullet's compound tests put the child's index in m_triangleIndex when the child reports no shape
// info of its own. Without any info the result is -1.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Normals face the query even where Bullet reports the far side.
Vector3 facing(const btVector3& n, Vector3 direction) {
    // A positive dot product means the normal points along the query. With direction (0,0,1), a
    // normal of (0,0,1) becomes (0,0,-1), while a perpendicular one stays as it is.
    Vector3 v = fromBt(n).normalized();
    return Vector3::Dot(v, direction) > 0 ? -v : v;
}

RaycastHit toHit(const ColliderProxy& p, float distance, Vector3 point, Vector3 normal) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = p.collider;
    hit.rigidbody = p.owner ? p.owner->rigidbody : nullptr;
    return hit;
}

}  // namespace

// Every hit, or only the nearest (the first of equals), which then needs no list.
struct QueryRunner::Hits {
    explicit Hits(bool everything) : all(everything) {}
    bool all;
    std::vector<Found> list;
    Found nearest{};
    bool any = false;

    // The strict comparison keeps the earlier of two equal hits: with the nearest at 4.0, another
    // at 4.0 is refused.
    bool wanted(float distance) const { return all || !any || distance < nearest.distance; }
    // Overwrites the nearest hit without comparing distances, so callers must ask wanted() first.
    void add(const Found& f) {
        if (all) {
            list.push_back(f);
        } else {
            nearest = f;
            any = true;
        }
    }
    // Meant for nearest mode, as add() leaves any unset when it fills the list. The hit pointer
    // may be null when only yes or no matters, and it is left untouched on a miss.
    bool get(RaycastHit* hit) const {
        if (any && hit) *hit = toHit(*nearest.proxy, nearest.distance, nearest.point, nearest.normal);
        return any;
    }
};

namespace {

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(QueryFilter f, Vector3 o, Vector3 d, float len, QueryRunner::Hits& h)
        : filter(f), origin(o), direction(d), length(len), hits(h) {
        // Triangles seen from behind are skipped, and convex shapes are tested with Bullet's GJK
        // cast instead of its default simplex one.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces |
                   btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayResultCallback::needsCollision(proxy) && mayAccept(proxy, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* p = colliderAt(r.m_collisionObject, childIndex(r.m_localShapeInfo));
        // Returning the current fraction unchanged leaves the ray at its present length, so a
        // refused collider does not hide those behind it.
        if (!accepts(p, filter)) return m_closestHitFraction;
        // A ray that starts inside a collider does not report that collider; meshes are exempt
        // from this test.
        if (p->dims().type != ShapeType::Mesh && containsPoint(p->bulletShape(), origin))
            return m_closestHitFraction;
        // Bullet may give the normal in the object's space; the object's rotation then brings it
        // into world space.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 to 1 along the clipped ray, so length must be the one used to
        // build its end point: 0.25 of a 40 unit ray is 10.
        float distance = r.m_hitFraction * length;
        if (!hits.wanted(distance)) return m_closestHitFraction;
        hits.add({p, distance, origin + direction * distance, facing(n, direction)});
        if (!hits.all) {
            // Lowering the fraction lets Bullet skip whatever lies farther away. When every hit is
            // wanted it must stay put, or later hits beyond this one would be lost.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
    QueryFilter filter;
    Vector3 origin;
    Vector3 direction;
    float length;
    QueryRunner::Hits& hits;
};

// Collects sweep hits, leaving out the colliders whose serials are in startInside. That list must
// be in ascending order for the binary search, which is how touching() returns it.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(QueryFilter f, Vector3 d, float len, QueryRunner::Hits& h,
                   std::vector<std::uint32_t> ignored)
        : filter(f), direction(d), length(len), hits(h), startInside(std::move(ignored)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) && mayAccept(proxy, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderProxy* p = colliderAt(r.m_hitCollisionObject, childIndex(r.m_localShapeInfo));
        if (!accepts(p, filter) || std::binary_search(startInside.begin(), startInside.end(), p->serial))
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float distance = r.m_hitFraction * length;
        if (!hits.wanted(distance)) return m_closestHitFraction;
        // Despite its name, m_hitPointLocal is in world space for convex sweeps, so it needs no
        // transform.
        hits.add({p, distance, fromBt(r.m_hitPointLocal), facing(n, direction)});
        if (!hits.all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    QueryFilter filter;
    Vector3 direction;
    float length;
    QueryRunner::Hits& hits;
    std::vector<std::uint32_t> startInside;
};

// Gathers the proxies touching a probe object. A collider is added once per contact point, so the
// list can hold duplicates until touching() removes them.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& p, QueryFilter f) : probe(&p), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) && mayAccept(proxy, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // The probe can arrive as either of the two objects, so the other one is found by
        // comparison.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        ColliderProxy* p = colliderOf(other);
        // Bullet also reports points that are still slightly apart; a positive distance is such a
        // gap and does not count, while exact contact at 0 does.
        if (cp.getDistance() <= 0 && accepts(p, filter)) found.push_back(p);
        return 0;
    }
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<ColliderProxy*> found;
};

}  // namespace

// Clips a query to the farthest corner of the broadphase bounds, since an infinite maxDistance
// would give an unusable end point. With x bounds -10 to 30 and an origin at 5, the far side is
// 30, being 25 away against 15. If the other axes add nothing, the limit is 25 plus the margin
// plus 1 of slack, and a maxDistance of 8 stays 8.
float QueryRunner::reach(Vector3 origin, float maxDistance, float margin) const {
    btVector3 lo, hi;
    world_.getBroadphase()->getBroadphaseAabb(lo, hi);
    btVector3 o = toBt(origin);
    btVector3 far((o.x() - lo.x() > hi.x() - o.x()) ? lo.x() : hi.x(),
                  (o.y() - lo.y() > hi.y() - o.y()) ? lo.y() : hi.y(),
                  (o.z() - lo.z() > hi.z() - o.z()) ? lo.z() : hi.z());
    return std::min(maxDistance, (far - o).length() + margin + 1.0f);
}

void QueryRunner::rays(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                       Hits& hits) const {
    Vector3 dir = direction.normalized();
    float length = reach(origin, maxDistance, 0.0f);
    // Written as a negated comparison so that a NaN length is turned away along with zero and
    // negative ones. The hits then stay empty, which reads as a miss.
    if (dir == Vector3::zero || !(length > 0)) return;
    RayCollector collector(filter, origin, dir, length, hits);
    world_.rayTest(toBt(origin), toBt(origin + dir * length), collector);
}

// Returns the serials of the colliders overlapping the shape, ascending and without repeats. If
// colliders is given, it receives the matching components in the same order.
std::vector<std::uint32_t> QueryRunner::touching(const btConvexShape& shape, const btTransform& at,
                                                 QueryFilter filter,
                                                 std::vector<Collider*>* colliders) const {
    btCollisionObject probe;
    // Bullet's setter takes a non-const pointer, hence the cast. The probe is a local object that
    // is passed to the contact test without being added to the world.
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(at);
    OverlapCollector collector(probe, filter);
    world_.contactTest(&probe, collector);
    // Sorting by serial brings repeats next to each other and makes the order independent of the
    // one Bullet reports in: 7, 3, 3 becomes 3, 3, 7, and the loop below keeps 3, 7.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    std::vector<std::uint32_t> serials;
    for (const ColliderProxy* p : collector.found) {
        if (!serials.empty() && serials.back() == p->serial) continue;
        serials.push_back(p->serial);
        if (colliders) colliders->push_back(p->collider);
    }
    return serials;
}

void QueryRunner::sweeps(const btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
                         float maxDistance, QueryFilter filter, Hits& hits) const {
    Vector3 dir = direction.normalized();
    float length = reach(start, maxDistance, shape.getMargin() * 2.0f);
    if (dir == Vector3::zero || !(length > 0)) return;
    // Both ends share one rotation, so the shape slides along the path without turning.
    btTransform from = toBt(start, rotation);
    btTransform to = toBt(start + dir * length, rotation);
    // Everything the shape already overlaps at its start is not in its way; only what the sweep could
    // report needs looking for.
    SweepCollector collector(filter, dir, length, hits, touching(shape, from, filter, nullptr));
    world_.convexSweepTest(&shape, from, to, collector);
}

// Reduces raw hits to the nearest per collider, ordered by distance. Hits (serial 7, 2.0), (3,
// 5.0), (3, 2.0) sort to (3, 2.0), (3, 5.0), (7, 2.0); dropping repeats keeps the first of each
// serial, its nearest.
std::vector<RaycastHit> QueryRunner::sorted(std::vector<Found> found) {
    auto bySerial = [](const Found& a, const Found& b) {
        return a.proxy->serial != b.proxy->serial ? a.proxy->serial < b.proxy->serial
                                                  : a.distance < b.distance;
    };
    std::sort(found.begin(), found.end(), bySerial);
    found.erase(
        std::unique(found.begin(), found.end(),
                    [](const Found& a, const Found& b) { return a.proxy->serial == b.proxy->serial; }),
        found.end());
    // The sort must be stable: colliders at equal distance keep their serial order, so 3 comes
    // before 7 when both are at 2.0.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& f : found)
        hits.push_back(toHit(*f.proxy, f.distance, f.point, f.normal));
    return hits;
}

bool QueryRunner::raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                          RaycastHit* hit) const {
    Hits hits(false);
    rays(origin, direction, maxDistance, filter, hits);
    return hits.get(hit);
}

std::vector<RaycastHit> QueryRunner::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                QueryFilter filter) const {
    Hits hits(true);
    rays(origin, direction, maxDistance, filter, hits);
    return sorted(std::move(hits.list));
}

bool QueryRunner::sweep(const btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
                        float maxDistance, QueryFilter filter, RaycastHit* hit) const {
    Hits hits(false);
    sweeps(shape, start, rotation, direction, maxDistance, filter, hits);
    return hits.get(hit);
}

std::vector<RaycastHit> QueryRunner::sweepAll(const btConvexShape& shape, Vector3 start, Quaternion rotation,
                                              Vector3 direction, float maxDistance,
                                              QueryFilter filter) const {
    Hits hits(true);
    sweeps(shape, start, rotation, direction, maxDistance, filter, hits);
    return sorted(std::move(hits.list));
}

std::vector<Collider*> QueryRunner::overlap(const btConvexShape& shape, Vector3 position, Quaternion rotation,
                                            QueryFilter filter) const {
    std::vector<Collider*> colliders;
    // Only the component list is needed here, so the returned serials are dropped. The result is
    // in serial order, not by distance.
    touching(shape, toBt(position, rotation), filter, &colliders);
    return colliders;
}

}  // namespace engine
