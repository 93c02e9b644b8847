/*
 * Fires one shot shootAt seconds after starting; aim, power and touch are read when the timer
 * fires.
 */
#include "content/ScriptedKickShot.h"

#include "controls/Shoot.h"

void ScriptedKickShot::start() {
    invoke(
        "shoot", [this] { takeShot(target, powerPercent, touchPoint); }, shootAt);
}

void ScriptedKickShot::takeShot(engine::Vector3 target, float power, engine::Vector2 touch) {
    Shoot::takeShotAt(target, power, touch);
}
