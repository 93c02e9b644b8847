/*
 * Keeps the list of enabled animators and steps them once a frame. An animator joins through add
 * and leaves through remove, which only nulls its entry; animate walks the list and drops the null
 * entries at the end, so indices hold while listeners change the list.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem& AnimationSystem::of(World& world) {
    if (AnimationSystem* s = world.system<AnimationSystem>()) return *s;
    return *world.addSystem(std::make_unique<AnimationSystem>(world));
}

void AnimationSystem::add(Animator& animator) {
    for (const Ref<Animator>& a : animators_) {
        if (a == &animator) return;
    }
    animators_.emplace_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    for (Ref<Animator>& a : animators_) {
        if (a == &animator) a.reset();
    }
}

// By index over the entries present at the start: event listeners may enable or disable animators.
void AnimationSystem::animate() {
    float dt = world_.timeState().deltaTime;
    std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched anew for each index, since an add made by a listener may reallocate the vector.
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled() && !a->isDestroyPending()) a->evaluate(dt);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
