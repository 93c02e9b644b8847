#pragma once
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/ObjectTag.h"

namespace engine {

// Which objects meet at all: a trigger and a solid (one of them on a body),
// or two solids at least one of which is dynamic; never two parts of one body
// and never two triggers. Layers are checked per collider later, so layer
// changes need no re-insertion.
bool objectsInteract(const ObjectTag& a, const ObjectTag& b);

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Narrow phase for one broadphase pair: skipped when the layer matrix keeps the colliders apart.
void layerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info);

// A sphere touches a convex part at one point only: points kept from earlier
// steps that have rolled away from it are dropped, or the solver pushes on
// them and spins a slowly rolling sphere forward for ever.
void dropStaleSphereContacts(btPersistentManifold& manifold);

// Bullet's process-wide hooks: per-child layer tests and the material combine rules.
void installPairCallbacks();

}  // namespace engine
