/*
 * Scrolls the content by changing its position, with view and content bounds both held in the
 * viewport's local space. onBeginDrag records the start of a drag, and onDrag places the content
 * by the pointer's whole travel since then. lateUpdate measures the velocity while dragging and,
 * after release, uses it to glide or spring back before it reports changes. calculateOffset works
 * on the stored bounds, so updateBounds must run first whenever content, view or layout may have
 * changed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// How far a drag past the edge moves the content: less and less the farther it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35, and 200 gives
    // about 52; the result levels off towards the view size.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::of(gameObject());
}

// Both in the viewport's local space; content smaller than the view counts as the view's size.
void ScrollRect::updateBounds() {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v) return;
    viewBounds_ = v->rect();
    if (!c) {
        contentBounds_ = viewBounds_;
        return;
    }
    auto corners = c->worldCorners();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& w : corners) {
        Vector3 p = v->transform()->inverseTransformPoint(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float diff = viewBounds_.size()[axis] - size[axis];
        if (diff > 0) {
            // The padding grows away from the pivot: content at 60 to 100 in a view of 0 to 100,
            // with pivot 1, moves its centre from 80 to 50 and becomes 0 to 100.
            centre[axis] -= diff * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// The correction that closes the gap left at an edge once the content has moved by delta: with the
// view at 0 to 100 and content at 0 to 300, a delta of 20 gives -20. updateBounds makes the
// content at least as big as the view, so an axis has a gap on one side at most.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset{0.0f, 0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    if (horizontal) {
        float maxOffset = viewBounds_.xMax() - max.x, minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = viewBounds_.yMax() - max.y, minOffset = viewBounds_.yMin() - min.y;
        // A gap at the top goes first.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->setAnchoredPosition(position);
    updateBounds();
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::zero;
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!content || !view()) return;
    // Layout comes first, so that a pending pass does not shift the content after its start is
    // recorded.
    UiSystem::of(world()).updateLayout();
    updateBounds();
    pointerStart_ = view()->screenToLocal(data.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    updateBounds();
    Vector2 position = contentStart_ + (view()->screenToLocal(data.position) - pointerStart_);
    Vector2 offset = calculateOffset(position - content->anchoredPosition());
    // This puts the content back at the edge; the elastic case then lets through a damped share of
    // the overshoot.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.height);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UiSystem::of(world()).updateLayout();
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, Mathf::Infinity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: a speed of
                // 1000 falls to 135 after a second, in one step or many.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += calculateOffset(position - c->anchoredPosition());
        setContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last frame's position, so this must come before its update
        // below. At a dt of 0.02 the blend takes 0.2 of the new speed, and holding the pointer
        // still before release lets the velocity fade.
        Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
    }
    Vector2 position = c->anchoredPosition();
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || position != prevPosition_) {
        // Stored before the call, so a handler that scrolls the content causes another report next
        // frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = position;
        if (!onValueChanged.empty()) onValueChanged.invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() {
    updateBounds();
    Vector2 out{0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        // Content that fits leaves nothing to divide by, so the answer is one end or the other.
        // Otherwise a view at 0 to 100 over content at -50 to 250 gives 50 / 200 = 0.25.
        if (hidden <= 0.001f)
            out[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        else
            out[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalized(0, position.x);
    setNormalized(1, position.y);
}

void ScrollRect::setNormalized(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    UiSystem::of(world()).updateLayout();
    updateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
    // below the view's.
    float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = c->transform()->localPosition();
    float target = local[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::abs(local[axis] - target) <= 0.01f) return;
    local[axis] = target;
    // RectTransform takes this as an outside move when it is next read.
    c->transform()->setLocalPosition(local);
    // Stops a glide from carrying the content off the requested place.
    velocity_[axis] = 0;
    updateBounds();
}

}  // namespace engine
