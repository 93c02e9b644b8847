/*
 * Publishes the mask in its object's RectTransform while it is enabled.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectMask::awake() {
    UiSystem::ensureRect(*gameObject());
}

void RectMask::onEnable() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->mask_ = this;
}

void RectMask::onDisable() {
    // Clears the slot only while it still holds this mask, not another.
    if (RectTransform* r = RectTransform::of(gameObject()); r && r->mask_ == this) r->mask_ = nullptr;
}

}  // namespace engine
