/*
 * Takes a body's position and flattened facing at the call and has a routine write them to the
 * root at the end of the frame. One shared instance runs these routines for all callers.
 */
#include "core/ApplyPosByAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Vector3;

ApplyPosByAni* ApplyPosByAni::instance() {
    // addComponent wakes the component, and awake sets the _instance that is returned below.
    if (!_instance) engine::GameObject::create("ApplyPosByAni")->addComponent<ApplyPosByAni>();
    return _instance.get();
}

void ApplyPosByAni::awake() {
    _instance = this;
}

void ApplyPosByAni::onDestroy() {
    // Only the registered instance clears the reference, so destroying another one leaves it
    // intact.
    if (_instance == this) _instance.reset();
}

void ApplyPosByAni::apply(engine::Transform* target, engine::Transform* rootTrans) {
    if (!target || !rootTrans) {
        engine::Log::error("ApplyPosByAni: no body or root to move");
        return;
    }
    Vector3 forward = target->forward();
    forward.y = 0;
    startRoutine(moveRoot(target->position(), forward, rootTrans));
}

engine::Routine ApplyPosByAni::moveRoot(Vector3 p, Vector3 forward, engine::Ref<engine::Transform> root) {
    co_await engine::endOfFrame();
    // The root may have been destroyed while the routine waited.
    if (!root) co_return;
    // A body lying flat has no facing on the ground: the root keeps its own.
    if (forward.normalized() != Vector3::zero) root->setForward(forward);
    root->setPosition({p.x, root->position().y, p.z});
}
