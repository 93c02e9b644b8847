/*
 * Turns a flat, parent-first bone list into bone paths, a rest pose and a name lookup, all sharing
 * the bone's position in the list as their index. With these it either finds the matching
 * transforms below an object (bind) or creates them (build). Each walk over the bones is a single
 * pass that relies on a parent having been handled before its children.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

Transform* addChild(Transform& parent, const std::string& name, const Vector3& position,
                    const Quaternion& rotation) {
    Transform* t = GameObject::create(name)->transform();
    t->setParent(&parent, false);
    t->setLocalPosition(position);
    t->setLocalRotation(rotation);
    return t;
}

}  // namespace

Skeleton::Skeleton(std::string rootPath, std::vector<Bone> bones, std::vector<Marker> markers)
    : rootPath_(std::move(rootPath)), bones_(std::move(bones)), markers_(std::move(markers)) {
    // The parent's path is ready because parents come first: root path "Armature", then
    // "body.down", then its child "spine" give "Armature/body.down/spine".
    for (const Bone& b : bones_) {
        std::string prefix = b.parent >= 0 ? paths_[static_cast<std::size_t>(b.parent)] : rootPath_;
        paths_.push_back(prefix.empty() ? b.name : prefix + "/" + b.name);
        rest_.push_back({b.position, b.rotation});
        index_.add(b.name, static_cast<int>(paths_.size()) - 1);
    }
}

int Skeleton::indexOf(std::string_view name) const {
    return index_.find(name);
}

std::string Skeleton::markerPath(const Marker& marker) const {
    return bonePath(marker.bone) + "/" + marker.name;
}

// Each bone under its parent's transform, found already: one level of children searched per bone, the
// same transforms as a search of every bone's whole path.
std::vector<Transform*> Skeleton::bind(const Transform& root) const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    // A root path that is not found leaves base null, so the bones directly under it come out
    // null, and their descendants after them.
    const Transform* base = rootPath_.empty() ? &root : root.find(rootPath_);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& b = bones_[i];
        const Transform* parent = b.parent >= 0 ? out[static_cast<std::size_t>(b.parent)] : base;
        Transform* t = parent ? parent->find(b.name) : nullptr;
        if (!t) Log::error("skeleton: missing bone " + paths_[i] + " under " + root.gameObject()->name());
        // Nulls are stored too, since out[i] has to stay bone i for the parent lookups above and
        // for callers.
        out.push_back(t);
    }
    return out;
}

void Skeleton::build(Transform& root) const {
    Transform* base = &root;
    std::string_view rest = rootPath_;
    // Takes one path part per turn and reuses a child that exists already, so building under a
    // partly made root path extends it.
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string part(rest.substr(0, slash));
        Transform* next = base->find(part);
        base = next ? next : addChild(*base, part, Vector3::zero, Quaternion::identity);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    std::vector<Transform*> made;
    // Bones are created without looking for existing ones, unlike the root path's parts.
    for (const Bone& b : bones_) {
        Transform* parent = b.parent >= 0 ? made[static_cast<std::size_t>(b.parent)] : base;
        made.push_back(addChild(*parent, b.name, b.position, b.rotation));
    }
    for (const Marker& m : markers_)
        addChild(*made[static_cast<std::size_t>(m.bone)], m.name, m.position, m.rotation);
}

}  // namespace engine
