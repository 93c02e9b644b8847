/*
 * Removes its object at start unless the world is in developer mode, where a middle click shows an
 * opaque grey veil and stops game time.
 */
#include "ui/framework/BlockEye.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

void BlockEye::start() {
    if (!world().developerMode()) world().destroy(gameObject());
}

void BlockEye::update() {
    if (!world().developerMode() || !engine::Input::getMouseButtonDown(2)) return;
    engine::Image* veil = img.get();
    // Without a veil the click is ignored and time runs on.
    if (!veil) return;
    veil->gameObject()->setActive(true);
    veil->setEnabled(true);
    veil->color = {0.2f, 0.2f, 0.2f, 1};
    engine::Time::setTimeScale(0);
}
