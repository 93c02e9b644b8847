#pragma once
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Project settings and queries against the current world's physics. A ray or
// cast that starts inside a collider does not report that collider; a
// maximum distance of infinity reaches past everything.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = Mathf::Infinity;
    using QTI = QueryTriggerInteraction;

    // Names for layers 0..31; an empty name unnames one.
    static void setLayerName(int layer, std::string name);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    // Back to the default layer names, a matrix where everything collides, and triggers hit.
    static void resetSettings();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = AllLayers,
                        QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity, int layerMask = AllLayers,
                                              QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);

    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = AllLayers,
                           QTI triggers = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = kInfinity, int layerMask = AllLayers,
                                                 QTI triggers = QTI::UseGlobal);
    // A capsule between the centres of its two caps, swept along direction.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                            float maxDistance = kInfinity, int layerMask = AllLayers,
                            QTI triggers = QTI::UseGlobal);
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = kInfinity, int layerMask = AllLayers,
                            QTI triggers = QTI::UseGlobal);

    // Colliders touching or inside the shape, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QTI triggers = QTI::UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity,
                                             int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = AllLayers,
                            QTI triggers = QTI::UseGlobal);
};

}  // namespace engine
