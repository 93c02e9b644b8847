/*
 * Passes a component's identity queries to its game object and its routines and delayed calls to
 * the world, and pairs the enable and disable hooks. Construction needs a current world, while the
 * game object is known only once attached, so a constructor must not call the forwarding methods.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::Component() : Object(*World::current()) {}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return gameObject_->compareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) world().componentEnabled({});
    // Before awake, or on an inactive object, only the flag changes and no hook runs here.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before the hook, so an onEnable that disables its own component still gets its
        // matching onDisable.
        enableCalled_ = true;
        onEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Nothing is started in these cases; the caller gets an empty handle.
    if (!gameObject_->activeInHierarchy() || isDestroyPending()) return {};
    return world().routines().start(*this, std::move(routine), world().timeState());
}

void Component::stopRoutine(RoutineHandle handle) {
    world().routines().stop(*this, handle);
}
void Component::stopAllRoutines() {
    world().routines().stopAll(*this);
}

void Component::invoke(std::string_view key, std::function<void()> fn, float delay) {
    // The delay becomes an absolute time on the scaled clock; -1 means no repeat.
    world().routines().invoke(*this, key, std::move(fn), world().timeState().time + delay, -1);
}

void Component::invokeRepeating(std::string_view key, std::function<void()> fn, float delay,
                                float repeatRate) {
    // A rate of zero or less makes this a single call.
    world().routines().invoke(*this, key, std::move(fn), world().timeState().time + delay,
                              repeatRate > 0 ? repeatRate : -1);
}

void Component::cancelInvoke(std::string_view key) {
    world().routines().cancelInvoke(*this, key);
}
void Component::cancelInvoke() {
    world().routines().cancelAllInvokes(*this);
}
bool Component::isInvoking(std::string_view key) const {
    return world().routines().isInvoking(*this, key);
}
bool Component::isInvoking() const {
    return world().routines().isInvokingAny(*this);
}

}  // namespace engine
