/*
 * Switches three lists of effects off in awake and on again in showEffects, using one template for
 * the three types. An entry whose effect is unset or gone is skipped.
 */
#include "ui/framework/UIEffectsControler.h"

#include "ui/framework/UIFadeEffect.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/framework/UIZoomEffect.h"

namespace {

template <class T>
void enableAll(std::vector<engine::Ref<T>>& effects, bool on) {
    for (engine::Ref<T>& e : effects) {
        if (T* effect = e.get()) effect->setEnabled(on);
    }
}

}  // namespace

void UIEffectsControler::awake() {
    enableAll(slideEffects, false);
    enableAll(zoomEffects, false);
    enableAll(fadeEffects, false);
}

void UIEffectsControler::showEffects() {
    enableAll(slideEffects, true);
    enableAll(zoomEffects, true);
    enableAll(fadeEffects, true);
}
