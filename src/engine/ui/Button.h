#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Calls its click listeners when pressed and released on it while interactable.
class Button final : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(PointerEventData& data) override;
};

}  // namespace engine
