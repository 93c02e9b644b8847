/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
