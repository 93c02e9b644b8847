#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// The engine's velocity rules, called from inside Bullet's step.
class StepHooks {
public:
    virtual ~StepHooks() = default;
    // Before contacts are solved: forces, gravity, drag, freezes and the angular cap.
    virtual void beforeSolve(float dt) = 0;
    // After the solver, before poses move.
    virtual void afterSolve(float dt) = 0;
    // The share of the body's move to `to` that is free of obstacles (1 when clear).
    virtual float freeFraction(const btRigidBody& body, const btTransform& to) = 0;
    // Before collision detection: speculative contacts for this step's kinematic moves.
    virtual void predictContacts(float dt) = 0;
};

// Bullet's discrete world with the engine's own velocity integration, a
// continuous-collision clamp that honours layers and triggers (Bullet's own
// predictive contacts know neither, and drop the bounce), and kinematic
// velocities set by the engine rather than guessed from poses.
class EngineDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    EngineDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                        btConstraintSolver* solver, btCollisionConfiguration* configuration,
                        StepHooks& hooks);

    // The engine refreshes an object's bounds whenever it moves it (placing,
    // kinematic arrival, dynamic write-back), so the world is ready for queries
    // between steps and Bullet's own pass over every object is not needed.
    void updateAabbs() override {}

    // Speculative contacts live for one step, like Bullet's own.
    void addPredictiveManifold(btPersistentManifold* manifold) { m_predictiveManifolds.push_back(manifold); }

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
    void performDiscreteCollisionDetection() override;
    void integrateTransforms(btScalar timeStep) override;

private:
    StepHooks& hooks_;
};

}  // namespace engine
