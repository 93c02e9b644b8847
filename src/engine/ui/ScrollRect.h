#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// Moves its content inside its viewport as the pointer drags, then lets it glide (inertia) and, past an
// edge, springs it back (elastic) or stops it there (clamped). Runs on unscaled time, so lists scroll
// while the game is paused. A press stops a glide; a drag that starts on a button in the content takes
// the press from the button.
class ScrollRect final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // Null: the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed left after a second
    // Told the normalised position whenever the content moves.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = Vector2::zero; }
    bool isDragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void lateUpdate() override;

private:
    RectTransform* view() const;
    void updateBounds();
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentPosition(Vector2 position);
    void setNormalized(int axis, float value);

    Rect viewBounds_ = Rect::zero;
    Rect contentBounds_ = Rect::zero;
    Rect prevViewBounds_ = Rect::zero;
    Rect prevContentBounds_ = Rect::zero;
    Vector2 prevPosition_{0.0f, 0.0f};
    Vector2 velocity_{0.0f, 0.0f};
    Vector2 pointerStart_{0.0f, 0.0f};
    Vector2 contentStart_{0.0f, 0.0f};
    bool dragging_ = false;
};

}  // namespace engine
