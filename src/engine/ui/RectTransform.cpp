/*
 * Works out an interface rectangle from anchors, pivot and size delta, and keeps it in step with
 * the object's Transform in both directions. Reads of position or size first call
 * takeExternalMove, which turns an outside move of the transform into a new anchored position;
 * setters change the fields and placeTransform writes the result back. Size and pivot changes
 * reach the children through parentRectChanged. Children must take their outside moves before the
 * parent changes, since those moves are measured against the old rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Asked for all the time by the layout, the hit test and the drawing: a final class is found by its type
// alone, and it usually sits right after the transform.
RectTransform* RectTransform::of(const GameObject* object) {
    if (!object) return nullptr;
    const auto& components = object->components();
    if (components.size() > 1) {
        const Component& second = *components[1];
        if (typeid(second) == typeid(RectTransform)) return static_cast<RectTransform*>(components[1].get());
    }
    for (const auto& c : components) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? of(p->gameObject()) : nullptr;
}

Rect RectTransform::parentRectValue() const {
    RectTransform* p = parentRect();
    // Without a parent rectangle the anchors span nothing, so the size is the size delta alone.
    return p ? p->rect() : Rect::zero;
}

Vector2 RectTransform::anchorReference() const {
    Rect p = parentRectValue();
    // The pivot picks a point within the anchors' span: with a parent from -100 to 100, anchors
    // 0.25 and 0.75 and pivot 0, it lies at -100 + 200 * 0.25 = -50.
    return p.min() + p.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vector2 RectTransform::computeSize() const {
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 200 * 1 - 20 = 180.
    return parentRectValue().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::takeExternalMove() const {
    Vector3 p = transform()->localPosition();
    // Exact comparison is enough, as placeTransform records the same numbers it writes.
    if (placed_ && p.x == placedAt_.x && p.y == placedAt_.y) return;
    // Later sizes are kept by edit, parentRectChanged and reparented, so only the first placing
    // computes one here.
    if (!placed_) size_ = computeSize();
    anchoredPosition_ = Vector2{p.x, p.y} - anchorReference();
    placedAt_ = {p.x, p.y};
    placed_ = true;
}

void RectTransform::placeTransform() {
    Vector2 want = anchorReference() + anchoredPosition_;
    Vector3 p = transform()->localPosition();
    if (p.x != want.x || p.y != want.y) transform()->setLocalPosition({want.x, want.y, p.z});
    placedAt_ = want;
    placed_ = true;
}

void RectTransform::childrenTakeExternalMoves() const {
    for (const Transform* c : transform()->children()) {
        if (RectTransform* r = of(c->gameObject()); r && r->placed_) r->takeExternalMove();
    }
}

template <class Change>
void RectTransform::edit(Change&& change) {
    takeExternalMove();
    childrenTakeExternalMoves();
    Vector2 oldSize = size_;
    Vector2 oldPivot = pivot_;
    change();
    size_ = computeSize();
    placeTransform();
    // The local rectangle depends on size and pivot alone, so children stay put when neither
    // changed.
    if (size_ == oldSize && pivot_ == oldPivot) return;
    for (const Transform* c : transform()->children()) {
        if (RectTransform* r = of(c->gameObject())) r->parentRectChanged();
    }
    if (size_ != oldSize) rectChanged();
}

void RectTransform::parentRectChanged() {
    if (!placed_) return;  // it takes its place when first read
    Vector2 newSize = computeSize();
    bool resized = newSize != size_;
    if (resized) childrenTakeExternalMoves();
    size_ = newSize;
    placeTransform();
    if (!resized) return;
    for (const Transform* c : transform()->children()) {
        if (RectTransform* r = of(c->gameObject())) r->parentRectChanged();
    }
    rectChanged();
}

// A parent change that kept the local position (setParent without keeping the world pose) keeps the
// anchored position; one that moved the transform to keep its world pose takes the new one.
void RectTransform::reparented() {
    if (!placed_) return;
    Vector3 p = transform()->localPosition();
    bool localKept = p.x == placedAt_.x && p.y == placedAt_.y;
    Vector2 newSize = computeSize();
    bool resized = newSize != size_;
    if (resized) childrenTakeExternalMoves();
    size_ = newSize;
    if (localKept) {
        placeTransform();
    } else {
        anchoredPosition_ = Vector2{p.x, p.y} - anchorReference();
        placedAt_ = {p.x, p.y};
    }
    if (!resized) return;
    for (const Transform* c : transform()->children()) {
        if (RectTransform* r = of(c->gameObject())) r->parentRectChanged();
    }
}

void RectTransform::rectChanged() {
    if (UiSystem* ui = UiSystem::find(world())) ui->rectResized(*this);
}

void RectTransform::awake() {
    takeExternalMove();
    parentSeen_ = parentRect();
}

void RectTransform::onDestroy() {
    if (UiSystem* ui = UiSystem::find(world())) ui->rectRemoved(*this);
}

void RectTransform::setAnchorMin(Vector2 value) {
    edit([&] { anchorMin_ = value; });
}
void RectTransform::setAnchorMax(Vector2 value) {
    edit([&] { anchorMax_ = value; });
}
void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    edit([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(Vector2 value) {
    edit([&] { pivot_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    takeExternalMove();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 value) {
    // Needed although the position is overwritten next: without it placeTransform would mark a new
    // rectangle as placed with size_ still at its default. There is no need for edit, because size
    // and pivot stay and children move along with this transform.
    takeExternalMove();
    anchoredPosition_ = value;
    placeTransform();
}

void RectTransform::setSizeDelta(Vector2 value) {
    edit([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::setOffsetMin(Vector2 value) {
    edit([&] {
        // Moves the lower-left corner only: at position 0, size delta 100 and pivot 0.5 the offset
        // is -50; setting -70 gives a size delta of 120 and position -10, so the upper corner
        // stays at -10 + 60 = 50.
        Vector2 offset = value - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    });
}

void RectTransform::setOffsetMax(Vector2 value) {
    edit([&] {
        // The mirror case: the lower-left corner stays, so the position takes the pivot's share of
        // the growth.
        Vector2 offset = value - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_));
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // Solves computeSize for the size delta: a parent 200 wide, anchors spanning 0.5 and a wanted
    // size of 150 give 150 - 100 = 50.
    edit([&] { sizeDelta_[i] = size - parentRectValue().size()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

Rect RectTransform::rect() const {
    takeExternalMove();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vector2 RectTransform::size() const {
    takeExternalMove();
    return size_;
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    edit([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
        // For the right edge with inset 10, size 40 and pivot 0.5 the pivot goes to -10 - 20 =
        // -30, so the rectangle spans -50 to -10 from that edge.
        anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform* t = transform();
    return {t->transformPoint({r.xMin(), r.yMin(), 0}), t->transformPoint({r.xMin(), r.yMax(), 0}),
            t->transformPoint({r.xMax(), r.yMax(), 0}), t->transformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
    std::array<Vector3, 4> c = worldCorners();
    Vector2 lo{c[0].x, c[0].y};
    Vector2 hi = lo;
    for (const Vector3& p : c) {
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::screenToLocal(Vector2 screenPoint) const {
    const Transform* t = transform();
    Vector3 local = t->inverseTransformPoint({screenPoint.x, screenPoint.y, t->position().z});
    return {local.x, local.y};
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    // Tested in local space, so a rotated rectangle is hit by its true shape, not its bounds.
    return rect().contains(screenToLocal(screenPoint));
}

}  // namespace engine
