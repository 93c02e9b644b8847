/*
 * Keeps a tree of transforms whose world matrix, rotation and inverse are cached and worked out
 * lazily. A setter stores a local value and marks its subtree dirty; the next world read calls
 * refresh, which first brings the parent up to date. World-space setters convert into the parent's
 * space and then use the local setters, so they share this path. A transform without a parent sits
 * in the world's root list, and parent_ must agree with the list that holds it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

// The early return holds because refresh cleans the parent before the child: a clean transform has
// only clean ancestors.
void Transform::markDirty() {
    if (dirty_) return;  // descendants of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* c : children_)
        c->markDirty();
}

// Asking the parent through its accessors refreshes the chain up to the nearest clean ancestor.
void Transform::refresh() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    // The inverse is only marked stale here; worldToLocalMatrix pays for it when somebody asks.
    inverseDirty_ = true;
    dirty_ = false;
}

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    // Clearing the flag makes markDirty go on to the children even if this transform was already
    // dirty; children that are dirty stop it at once.
    dirty_ = false;
    markDirty();
}

// A rotation of unit length within float rounding is kept as it is: a rotation read and written back
// stays the same, and an animated bone is not normalised a second time.
void Transform::setLocalRotation(const Quaternion& r) {
    constexpr float kUnitSlack = 2e-6f;  // of the squared length: a few float roundings
    // A squared length of 1.000001 is kept, while 1.00001 is normalised.
    localRotation_ = std::fabs(Quaternion::Dot(r, r) - 1) <= kUnitSlack ? r : Quaternion::Normalize(r);
    dirty_ = false;
    markDirty();
}

void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    dirty_ = false;
    markDirty();
}

Vector3 Transform::position() const {
    refresh();
    return localToWorld_.multiplyPoint3x4(Vector3::zero);
}

void Transform::setPosition(const Vector3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(const Quaternion& r) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& r) {
    setPosition(p);
    setRotation(r);
}

// Multiplies scales axis by axis up the chain and ignores rotations: local (2, 1, 1) under a
// parent of (3, 1, 1) gives (6, 1, 1).
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    refresh();
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    refresh();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::transformPoint(const Vector3& p) const {
    return localToWorldMatrix().multiplyPoint3x4(p);
}

Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().multiplyPoint3x4(p);
}

void Transform::translate(const Vector3& delta, Space relativeTo) {
    // In Self space the delta is turned by the world rotation but not scaled, so its length stays
    // in world units.
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        setLocalRotation(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(dir, worldUp));
}

std::vector<Transform*>& Transform::siblings() {
    return parent_ ? parent_->children_ : world().rootTransforms({});
}

void Transform::unlinkFromParent() {
    std::erase(siblings(), this);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its descendants as parent keeps the tree free of cycles, which would
    // make the upward walks endless.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    // The world pose is read before the links change, since it is worked out through the old
    // parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    // Must come before parent_ changes, because siblings() picks the list by parent_.
    unlinkFromParent();
    parent_ = parent;
    siblings().push_back(this);
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        // A parent axis scaled to 0 gives a local scale of 0 instead of a division by zero.
        // Otherwise world scale 6 under a parent of 2 becomes 3.
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ =
            Vector3{div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)};
        setRotation(rot);
        setPosition(pos);
    } else {
        dirty_ = false;
        markDirty();
    }
    gameObject()->refreshActiveInHierarchy();
    world().parentChanged({}, *gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first direct child of each name and never goes back to try another of the same name.
// An empty path gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::siblingIndex() const {
    const auto& list = const_cast<Transform*>(this)->siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = siblings();
    std::erase(list, this);
    // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Too large an
    // index means last, which setAsLastSibling relies on.
    std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    world().siblingIndexChanged({}, *gameObject());
}

void Transform::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

void Transform::detachChildren() {
    // A copy is walked because setParent erases each child from children_.
    std::vector<Transform*> copy = children_;
    for (Transform* c : copy)
        c->setParent(nullptr);
}

}  // namespace engine
