/*
 * Puts the engine's rules into the stages of Bullet's step. Bullet calls these overrides in a
 * fixed order: velocities first, then speculative contacts, collision detection, the solver, and
 * last the move of each body. The hooks do the engine's work at each stage, while this class looks
 * after Bullet's own state.
 */
#include "engine/physics/bullet/EngineDynamicsWorld.h"

#include "engine/physics/bullet/PairRules.h"

namespace engine {

EngineDynamicsWorld::EngineDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                         btConstraintSolver* solver, btCollisionConfiguration* configuration,
                                         StepHooks& hooks)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), hooks_(hooks) {}

void EngineDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    // Comes before the base call, which predicts poses from the velocities this hook changes.
    hooks_.beforeSolve(timeStep);
    btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

void EngineDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    // Last step's speculative manifolds go back first, or they would pile up and be solved again.
    releasePredictiveContacts();
    hooks_.predictContacts(timeStep);
}

void EngineDynamicsWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    btDispatcher& dispatcher = *getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // Speculative points are placed on purpose, not left over.
        if (m_predictiveManifolds.findLinearSearch(manifold) < m_predictiveManifolds.size()) continue;
        dropStaleSphereContacts(*manifold);
    }
}

// Bullet's version would work out velocities from poses and overwrite the ones the engine has set.
void EngineDynamicsWorld::saveKinematicState(btScalar) {}

void EngineDynamicsWorld::integrateTransforms(btScalar timeStep) {
    hooks_.afterSolve(timeStep);
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        body->predictIntegratedTransform(timeStep, predicted);
        btScalar threshold = body->getCcdSquareMotionThreshold();
        // Both sides are squared: a threshold of 0.01 lets a body move 0.1 m before it is swept.
        btScalar motion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        if (threshold > 0 && motion > threshold) {
            btScalar free = hooks_.freeFraction(*body, predicted);
            if (free < 1) {
                // Stop at the obstacle; the next step's contact bounces the body off it.
                body->setHitFraction(free);
                // Replays the move for less time, so the turn shrinks too: a share of 0.25 of 0.02
                // s moves it for 0.005 s.
                body->predictIntegratedTransform(timeStep * free, predicted);
                body->setHitFraction(0);
            }
        }
        body->proceedToTransform(predicted);
    }
}

}  // namespace engine
