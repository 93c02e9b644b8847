#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
};

// Rays, shape sweeps and overlaps against the Bullet world, filtered per
// collider. A ray or sweep that starts inside a collider ignores that collider;
// lists come sorted by distance (overlaps by collider), ties by collider serial.
class QueryRunner {
public:
    explicit QueryRunner(btCollisionWorld& world) : world_(world) {}
    struct Found;
    struct Hits;

    bool raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                 RaycastHit* hit) const;
    std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       QueryFilter filter) const;
    bool sweep(const btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
               float maxDistance, QueryFilter filter, RaycastHit* hit) const;
    std::vector<RaycastHit> sweepAll(const btConvexShape& shape, Vector3 start, Quaternion rotation,
                                     Vector3 direction, float maxDistance, QueryFilter filter) const;
    std::vector<Collider*> overlap(const btConvexShape& shape, Vector3 position, Quaternion rotation,
                                   QueryFilter filter) const;

private:
    // How far a query must reach: maxDistance, or just past the farthest object.
    float reach(Vector3 origin, float maxDistance, float margin) const;
    void rays(Vector3 origin, Vector3 direction, float length, QueryFilter filter, Hits& hits) const;
    void sweeps(const btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
                float length, QueryFilter filter, Hits& hits) const;
    // Serials of the colliders the shape overlaps there, sorted.
    std::vector<std::uint32_t> touching(const btConvexShape& shape, const btTransform& at, QueryFilter filter,
                                        std::vector<Collider*>* colliders) const;
    static std::vector<RaycastHit> sorted(std::vector<Found> found);

    btCollisionWorld& world_;
};

}  // namespace engine
