#include "core/GamePhysics.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/Layers.h"
#include "core/PhysicsSeam.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {

// User layers start after the engine's built-in ones, as in the scene assets.
constexpr std::pair<int, const char*> kLayers[] = {
    {5, Layers::UI},
    {8, Layers::GROUND},
    {9, Layers::BALL},
    {10, Layers::ONLY_COLLIDE_GROUND},
    {11, Layers::ONLY_COLLIDE_BALL},
    {12, Layers::ONLY_COLLIDE_GROUND_AND_BALL},
    {13, Layers::KEEPER},
    {14, Layers::ENEMEY},
    {15, Layers::FRIEND},
    {16, Layers::BALL_TRIGGER},
    {17, Layers::POST_TRIGGER},
    {18, Layers::DOOR_DANGER_TRIGGER},
    {19, Layers::GOAL_TRIGGER},
    {20, Layers::BOUNDARY},
    {21, Layers::INTERACT_2D},
    {22, Layers::TOUCH_BALL_PANEL},
};

// Every pair that collides; every other pair among these layers and the default one does not. Posts,
// nets and boards sit on the default layer. Players never push each other (the AI keeps them apart),
// a held ball touches only the ground, and the post, danger, 2D, touch-panel and interface layers are
// for queries alone.
constexpr std::pair<std::string_view, std::string_view> kCollide[] = {
    {"Default", "Default"},
    {"Default", Layers::GROUND},
    {"Default", Layers::BALL},
    {"Default", Layers::KEEPER},
    {"Default", Layers::ENEMEY},
    {"Default", Layers::FRIEND},
    {Layers::GROUND, Layers::GROUND},
    {Layers::GROUND, Layers::BALL},
    {Layers::GROUND, Layers::ONLY_COLLIDE_GROUND},
    {Layers::GROUND, Layers::ONLY_COLLIDE_GROUND_AND_BALL},
    {Layers::GROUND, Layers::KEEPER},
    {Layers::GROUND, Layers::ENEMEY},
    {Layers::GROUND, Layers::FRIEND},
    {Layers::BALL, Layers::BALL},
    {Layers::BALL, Layers::ONLY_COLLIDE_BALL},
    {Layers::BALL, Layers::ONLY_COLLIDE_GROUND_AND_BALL},
    {Layers::BALL, Layers::KEEPER},
    {Layers::BALL, Layers::ENEMEY},
    {Layers::BALL, Layers::FRIEND},
    {Layers::BALL, Layers::BALL_TRIGGER},
    {Layers::BALL, Layers::GOAL_TRIGGER},
    {Layers::BALL, Layers::BOUNDARY},
};

int layerOf(std::string_view name) {
    return engine::LayerMask::NameToLayer(name);
}

bool collide(std::string_view a, std::string_view b) {
    return std::any_of(std::begin(kCollide), std::end(kCollide), [&](const auto& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

void setMatrix() {
    std::array<std::string_view, std::size(kLayers) + 1> names{"Default"};
    for (std::size_t i = 0; i < std::size(kLayers); ++i)
        names[i + 1] = kLayers[i].second;
    for (std::string_view a : names) {
        for (std::string_view b : names) {
            int la = layerOf(a), lb = layerOf(b);
            if (la >= 0 && lb >= 0) engine::Physics::IgnoreLayerCollision(la, lb, !collide(a, b));
        }
    }
}

}  // namespace

bool GamePhysics::setUp() {
    engine::Physics::resetSettings();
    for (auto [layer, name] : kLayers)
        engine::Physics::setLayerName(layer, name);
    setMatrix();
    PhysicsSeam::setLayerLookup([](std::string_view name) { return engine::LayerMask::NameToLayer(name); });
    PhysicsSeam::setRaycast([](const engine::Ray& ray, float maxDistance, int layerMask) {
        return engine::Physics::Raycast(ray, maxDistance, layerMask,
                                        engine::QueryTriggerInteraction::Collide);
    });
    return Layers::checkAll();
}

void GamePhysics::tearDown() {
    engine::Physics::resetSettings();
    PhysicsSeam::setLayerLookup(nullptr);
    PhysicsSeam::setRaycast(nullptr);
}
