#pragma once
#include <functional>

#include "engine/core/Component.h"

// Relays its object's trigger entries and contact entries to whoever set the callbacks.
class HitTrigger : public engine::Component {
public:
    std::function<void(engine::Collider& other)> onEnterTriggerHander;
    std::function<void(const engine::Collision& collision)> onCollisionEnterHander;

    void onTriggerEnter(engine::Collider& other) override {
        if (onEnterTriggerHander) onEnterTriggerHander(other);
    }
    void onCollisionEnter(const engine::Collision& collision) override {
        if (onCollisionEnterHander) onCollisionEnterHander(collision);
    }
};
