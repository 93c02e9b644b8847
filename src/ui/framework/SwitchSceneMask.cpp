/*
 * Fades a mask's canvas group in from clear to full, or out from full to clear, after which the
 * mask destroys its own object. Awake finds the group both fades work on; without one they do
 * nothing.
 */
#include "ui/framework/SwitchSceneMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UiLayouts.h"

SwitchSceneMask* SwitchSceneMask::create() {
    return UiLayouts::create<SwitchSceneMask>(LAYOUT);
}

void SwitchSceneMask::awake() {
    g = getComponentInChildren<engine::CanvasGroup>(true);
}

void SwitchSceneMask::fadeIn() {
    engine::CanvasGroup* group = g.get();
    if (!group) return;
    group->alpha = 0;
    engine::Tween::fade(group, 1, FADE_IN);
}

void SwitchSceneMask::fadeOut(float delay) {
    engine::CanvasGroup* group = g.get();
    if (!group) return;
    // Set before the delayed fade begins, so the mask covers fully through the wait; with a delay
    // of 1 it goes after 1.65 s.
    group->alpha = 1;
    engine::Tween::fade(group, 0, FADE_OUT)
        ->setDelay(delay)
        ->setLink(this)
        ->onComplete(
            whileAlive(this, [](SwitchSceneMask& self) { self.world().destroy(self.gameObject()); }));
}
