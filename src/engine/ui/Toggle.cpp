/*
 * Stores a flag and shows it through the mark's cross-fade alpha; setIsOn() ignores repeats and
 * notifies after the mark is updated, while the silent setter always refreshes the mark.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showMark();
}

void Toggle::showMark() {
    if (Graphic* g = graphic.get()) g->setCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showMark();
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
