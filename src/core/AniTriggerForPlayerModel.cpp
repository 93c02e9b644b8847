/*
 * Fires one trigger whenever more than interval seconds have passed, counting from start, so the
 * first comes after a full interval.
 */
#include "core/AniTriggerForPlayerModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

void AniTriggerForPlayerModel::start() {
    _t = engine::Time::time();
    _animator = getComponentInChildren<engine::Animator>();
}

void AniTriggerForPlayerModel::update() {
    float now = engine::Time::time();
    if (now - _t <= interval || triggerNames.empty()) return;
    // Restarted before the animator check, so a model without an animator waits a full interval
    // too.
    _t = now;
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    // The upper bound is exclusive: three names give 0, 1 or 2.
    int pick = engine::Random::Range(0, static_cast<int>(triggerNames.size()));
    animator->setTrigger(triggerNames[static_cast<std::size_t>(pick)]);
}
