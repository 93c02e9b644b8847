/*
 * Flips the target's active state once the present state has lasted its time, then restarts the
 * count.
 */
#include "ui/framework/FlashText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FlashText::update() {
    engine::GameObject* o = target.get();
    if (!o) return;
    float now = engine::Time::time();
    if (now - t >= (o->activeSelf() ? 0.7f : 0.5f)) {
        o->setActive(!o->activeSelf());
        t = now;
    }
}
