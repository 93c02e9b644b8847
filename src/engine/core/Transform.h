#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InlineList.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object within its parent, and the
// ordered list of its children. World values are cached until a local value
// of it or of a parent changes.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& r);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    void setPositionAndRotation(const Vector3& p, const Quaternion& r);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void setForward(const Vector3& f) { setRotation(Quaternion::LookRotation(f, Vector3::up)); }
    void setRight(const Vector3& r) { setRotation(Quaternion::FromToRotation(Vector3::right, r)); }
    void setUp(const Vector3& u) { setRotation(Quaternion::FromToRotation(Vector3::up, u)); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 transformVector(const Vector3& v) const { return localToWorldMatrix().multiplyVector(v); }
    Vector3 inverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().multiplyVector(v); }

    void translate(const Vector3& delta, Space relativeTo = Space::Self);
    void rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float angle);
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);

    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its world pose; otherwise its local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool isChildOf(const Transform* other) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by name or by a path of names ("Armature/body.down").
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    void detachChildren();

private:
    friend class GameObject;
    friend class World;
    void markDirty();
    void refresh() const;
    std::vector<Transform*>& siblings();
    void unlinkFromParent();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;  // the inverse is worked out only when asked for
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
};

// A transform's children taken before hooks run that may reparent them.
using ChildList = InlineList<Transform*, 16>;

}  // namespace engine
