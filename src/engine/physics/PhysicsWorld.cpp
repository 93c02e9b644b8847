/*
 * Takes a world's physics scene through one fixed step in a set order and times the parts. Layer
 * and parent changes are passed straight on to the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chrono>

#include "engine/core/World.h"
#include "engine/physics/bullet/PhysicsScene.h"

namespace engine {
namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

// Defined here, where PhysicsScene is a complete type, as unique_ptr needs to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() {
    World* world = World::current();
    return world ? world->system<PhysicsWorld>() : nullptr;
}

Vector3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}

void PhysicsWorld::fixedStep(float dt) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    scene_->prepare(dt);
    auto bulletStart = Clock::now();
    scene_->simulate(dt);
    auto bulletEnd = Clock::now();
    // Read before report(), whose hooks may change the scene.
    counts_ = {scene_->pairCount(), scene_->manifoldCount()};
    scene_->writeBack();
    scene_->report();
    auto end = Clock::now();
    double bulletShare = scene_->bulletShareSeconds();
    // The share is Bullet work done outside simulate(), so it moves between the sums: spans of 2,
    // 5 and 3 ms with a share of 1 give Bullet 6 and the engine 4.
    times_.bulletSeconds = seconds(bulletEnd - bulletStart) + bulletShare;
    times_.engineSeconds = seconds((bulletStart - start) + (end - bulletEnd)) - bulletShare;
}

void PhysicsWorld::layerChanged(GameObject& object) {
    scene_->layerChanged(object);
}

void PhysicsWorld::parentChanged(GameObject& object) {
    scene_->parentChanged(object);
}

}  // namespace engine
