#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class World;

// Evaluates every enabled animator once a frame, in the order they were enabled: after all updates and
// the routines they resume, before any lateUpdate.
class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world) : world_(world) {}
    // The world's animation system, added on first use.
    static AnimationSystem& of(World& world);

    void add(Animator& animator);
    void remove(Animator& animator);
    void animate() override;

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;  // a removed one leaves a null entry until the next animate
};

}  // namespace engine
