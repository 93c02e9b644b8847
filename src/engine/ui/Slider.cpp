/*
 * Keeps a number inside a range and mirrors it in the anchors of two rectangles. Writes from code,
 * range changes and the pointer all end in set(), which clamps, stores, repositions the visuals
 * and then notifies. Pointer input runs the other way: a screen point becomes a fraction of the
 * parent area's length, then a value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::clampValue(float v) const {
    v = Mathf::Clamp(v, min_, max_);
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::setRange(float min, float max) {
    min_ = min;
    // An inverted range collapses onto min: setRange(5, 2) gives 5 to 5.
    max_ = std::max(min, max);
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::set(float value, bool notify) {
    float v = clampValue(value);
    // Compared after clamping, so dragging on past an end raises no further events.
    bool changed = v != value_;
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(v);
}

float Slider::normalizedValue() const {
    // A range of zero width has no fraction, so it reads as 0.
    return max_ > min_ ? Mathf::InverseLerp(min_, max_, value_) : 0.0f;
}

void Slider::setNormalizedValue(float value) {
    setValue(Mathf::Lerp(min_, max_, value));
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::updateVisuals() {
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Only the slider's axis changes. With n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1
        // when reversed.
        lo[axis] = reversed ? 1 - n : 0;
        hi[axis] = reversed ? 1 : n;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->setAnchors(lo, hi);
    }
}

// The value under the pointer, along the area the fill or the handle moves in.
void Slider::follow(const PointerEventData& data) {
    RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    // The parent is measured because the moving rectangle's own anchors shift with the value.
    Transform* area = moving ? moving->transform()->parent() : nullptr;
    RectTransform* rect = area ? RectTransform::of(area->gameObject()) : nullptr;
    if (!rect) return;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    Rect r = rect->rect();
    float length = r.size()[axis];
    if (length <= 0) return;
    // A local x of 30 in an area starting at -50 and 200 long gives 80 / 200 = 0.4, or 0.6 when
    // reversed.
    float n = Mathf::Clamp01((rect->screenToLocal(data.position)[axis] - r.min()[axis]) / length);
    setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (isInteractable()) follow(data);
}

void Slider::onDrag(PointerEventData& data) {
    if (isInteractable()) follow(data);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace engine
