/*
 * Hooks a group into its object's RectTransform while enabled, and decides whether an object may
 * take input by walking up its parents through those hooks. Rules are read on demand by the walk,
 * while selectables below are told to refresh when the interactable rule may have changed for
 * them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasGroup::awake() {
    UiSystem::ensureRect(*gameObject());
}

void CanvasGroup::onEnable() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->group_ = this;
    // A group that allows interaction changes nothing for those below by coming or going, so only
    // a blocking one refreshes them.
    if (!interactable_) refreshSelectables();
}

void CanvasGroup::onDisable() {
    // Unhooked before the refresh, so a walk made from here on no longer meets this group.
    if (RectTransform* r = RectTransform::of(gameObject()); r && r->group_ == this) r->group_ = nullptr;
    if (!interactable_) refreshSelectables();
}

void CanvasGroup::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (isActiveAndEnabled()) refreshSelectables();
}

void CanvasGroup::refreshSelectables() {
    for (Selectable* s : gameObject()->getComponentsInChildren<Selectable>(true))
        s->refreshState();
}

bool CanvasGroup::allowsInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const RectTransform* r = RectTransform::of(t->gameObject());
        const CanvasGroup* g = r ? r->canvasGroup() : nullptr;
        if (!g) continue;
        // Tested before ignoreParentGroups: a group that ignores its parents still blocks by its
        // own setting.
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
