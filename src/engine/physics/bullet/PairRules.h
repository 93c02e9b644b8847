#pragma once
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/ObjectTag.h"

namespace engine {

// Which objects meet at all: a trigger and a solid (one of them on a body),
// or two solids at least one of which is dynamic; never two parts of one body
// and never two triggers.
bool objectsInteract(const ObjectTag& a, const ObjectTag& b);

// Whether the layer matrix lets some solid of one meet some solid of the
// other. A compound holds colliders of several layers: its children are
// tested one by one again in the narrow phase.
bool layersMeet(const ObjectTag& a, const ObjectTag& b);

// Pairs the narrow phase would only drop never enter the pair cache. The
// filter is asked when a pair first overlaps, so a layer or matrix change
// must have the pairs of the objects concerned found again (PhysicsScene).
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// A sphere touches a convex part at one point only: points kept from earlier
// steps that have rolled away from it are dropped, or the solver pushes on
// them and spins a slowly rolling sphere forward for ever.
void dropStaleSphereContacts(btPersistentManifold& manifold);

// Bullet's process-wide hooks: per-child layer tests and the material combine rules.
void installPairCallbacks();

}  // namespace engine
