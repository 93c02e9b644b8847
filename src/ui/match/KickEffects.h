#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

// The coins of a hit target bursting out: each coin body gets a random kick and spin when the effect
// starts; coins at rest or fallen out of sight are switched off every twentieth frame. A replay that
// starts again drops the burst of its previous pass.
class CoinBlastEffect : public engine::Component {
public:
    static constexpr int SWEEP_EVERY = 20;  // frames
    static constexpr int REPLAY_RESTART_FRAMES = 4;

    float force = 5;
    float rotForce = 200;
    std::vector<engine::Ref<engine::Rigidbody>> coins;
    int frame = 1;

    void start() override;
    void update() override;
};

// The goal effect, built hidden with the scene and shown in the first frame a kick is won; not in a replay
// load.
class ShowEffectWhenGoal : public engine::Component {
public:
    std::string effectPath;  // the effect's template
    engine::Ref<engine::GameObject> effect;

    void start() override;
    void update() override;
};
