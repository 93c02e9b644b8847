/*
 * Counts presses in one corner across frames and deactivates its own object at the third.
 */
#include "ui/framework/UnlockBlack.h"

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void UnlockBlack::update() {
    if (!engine::Input::getMouseButtonDown(0)) return;
    engine::Vector3 p = engine::Input::mousePosition();
    // On a screen 1080 high, x must be below 100 and y above 980.
    if (p.x < CORNER && p.y > static_cast<float>(engine::Screen::height()) - CORNER) ++time;
    if (time >= PRESSES) gameObject()->setActive(false);
}
