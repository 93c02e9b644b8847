#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class ColliderProxy;
class Rigidbody;

// Base of the shapes bodies collide with. A collider belongs to the nearest
// Rigidbody on its object or a parent (several form one compound body);
// without one it is static. It takes part while it is enabled and its object
// active; leaving ends its contacts with exit events (see PhysicsScene).
// Solids collide when at least one is dynamic. A trigger reports overlaps
// with solids when either side has a Rigidbody (kinematic counts), as in the
// well-known engine; two triggers never report.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Read by every new contact point, so changes apply at once.
    PhysicMaterial& material() { return material_; }
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& m) { material_ = m; }

    Rigidbody* attachedRigidbody() const;
    // The world box around the shape; empty while the collider is off.
    virtual Bounds bounds() const;
    // The point of the shape nearest to position (position itself when inside).
    virtual Vector3 ClosestPoint(Vector3 position) const;

    // The shape in the object's own units.
    virtual ShapeDesc shapeDesc() const = 0;
    WorldShape worldShape() const;

protected:
    Collider() = default;
    void shapeChanged();

private:
    friend class PhysicsScene;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    ColliderProxy* proxy_ = nullptr;
    bool isTrigger_ = false;
    PhysicMaterial material_;
};

}  // namespace engine
