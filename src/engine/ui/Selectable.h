#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// The tints of a selectable's states, multiplied into its target graphic's colour.
struct ColorBlock {
    Color normal = Color::white;
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls (button, toggle, slider, input field): takes input only while interactable and
// while every canvas group above allows it, and shows its state by tinting its target graphic (the
// graphic of its own object unless another is set).
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    // Off: the target graphic keeps its colour in every state.
    bool tintTransition = true;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, enabled, active and allowed by the canvas groups above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }
    // Shows the present state again (after a canvas group above changed).
    void refreshState();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
