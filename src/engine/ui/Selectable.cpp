/*
 * Turns pointer events and the interactable switch into flags, and each change ends in
 * refreshState, which picks one tint from them. Disabled wins over pressed, and pressed over
 * hovered.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onEnable() {
    refreshState();
}

void Selectable::onDisable() {
    // A disabled component is sent no release or exit, so the flags would otherwise stay set.
    pressed_ = hovered_ = false;
    refreshState();
}

void Selectable::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Hover stays, as enter and exit are still tracked while input is off.
    if (!on) pressed_ = false;
    refreshState();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

void Selectable::refreshState() {
    Graphic* g = targetGraphic.get();
    if (!g || !tintTransition) return;
    if (!isInteractable())
        g->setTint(colors.disabled);
    else if (pressed_)
        g->setTint(colors.pressed);
    else if (hovered_)
        g->setTint(colors.highlighted);
    else
        g->setTint(colors.normal);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&) {
    // Runs even when input is now blocked, so an earlier press is still cleared.
    pressed_ = false;
    refreshState();
}

void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    refreshState();
}

void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    refreshState();
}

}  // namespace engine
