#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}

// The bull's-eye that hangs in a corner of the goal when the match carries the coin-kick item: a goal
// scored through it earns the match one bull's-eye. The coins of the coin kick are bull's-eyes too.
class DoorBullEye : public engine::Component {
public:
    static constexpr float HIT_WINDOW = 0.5f;  // s from the trigger to the won kick

    std::string balltag = "ball";
    float hitTime = 0;
    engine::Ref<engine::Transform> fakeShadow;
    engine::Ref<engine::GameObject> graphic;
    std::string hitEffectLow;  // the hit effects' templates: graphics quality 1, and the others
    std::string hitEffect;
    bool _hitted = false;

    void start() override;
    void lateUpdate() override;
    virtual void onHitted();

protected:
    void playHitEffect();

private:
    void onTrigger(engine::Collider& other);
};

// One coin of the coin kick's set; dex is its place among its siblings, which the run remembers.
class DoorBullEyeForArcade : public DoorBullEye {
public:
    int dex = 0;

    void awake() override;
    void onHitted() override;
};

// The coin kick's set of coins, in the goal: the coins hit earlier in the run stay hidden until every
// one has been hit.
class DoorCoins : public engine::Component {
public:
    void start() override;
};
