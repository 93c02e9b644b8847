/*
 * Stores the sizes an object asks for and marks its rectangle for a layout rebuild when one of
 * them really changes or the component is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::set(float& field, float value) {
    if (field == value) return;
    field = value;
    changed();
}

void LayoutElement::setIgnoreLayout(bool on) {
    if (ignoreLayout_ == on) return;
    ignoreLayout_ = on;
    changed();
}

void LayoutElement::changed() {
    if (!gameObject()) return;
    if (RectTransform* r = RectTransform::of(gameObject())) UiSystem::of(world()).markLayoutForRebuild(*r);
}

}  // namespace engine
