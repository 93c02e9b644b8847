#pragma once
#include <memory>

#include "engine/core/System.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsScene;
class World;

// The physics module in the frame cycle: once per fixed step it pushes moved
// transforms into the simulation, runs exactly one Bullet step of dt, writes
// dynamic bodies back to their transforms and then calls the step's contact
// and trigger hooks. Gravity is 9.81 m/s² down.
class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The PhysicsWorld of the current world, or null.
    static PhysicsWorld* current();

    Vector3 gravity() const;

    // Where the last step's time went: in Bullet (its step with the sweeps and
    // velocity rules it calls, and the kinematic colliders' arrival after it,
    // which its own step would make), and in the engine's own work (syncing
    // transforms, contact events and their hooks).
    struct StepTimes {
        double bulletSeconds = 0;
        double engineSeconds = 0;
    };
    const StepTimes& lastStepTimes() const { return times_; }
    // What the last step's narrow phase had to look at: the broadphase pairs
    // it visited and the contact manifolds those kept.
    struct StepCounts {
        int pairs = 0;
        int manifolds = 0;
    };
    const StepCounts& lastStepCounts() const { return counts_; }

    void fixedStep(float dt) override;
    void layerChanged(GameObject& object) override;
    void parentChanged(GameObject& object) override;

    PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<PhysicsScene> scene_;
    StepTimes times_;
    StepCounts counts_;
};

}  // namespace engine
