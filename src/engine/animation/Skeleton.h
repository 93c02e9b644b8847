#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/NameIndex.h"
#include "engine/animation/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 under the skeleton root
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;  // rest pose, local
};

// A named point fixed on a bone (touch bands, hands, "ShoesBottom"); several bones may carry one name.
struct Marker {
    std::string name;
    int bone = 0;
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
};

// The fixed bone list of one body kind. Bones live under a root path ("Armature") below the animated
// object, each under its parent: "Armature/body.down/spine". Bone order is the order of poses and of the
// replay's bone arrays.
class Skeleton {
public:
    Skeleton() = default;
    // Parents come before their children and names are unique (the reader checks both).
    Skeleton(std::string rootPath, std::vector<Bone> bones, std::vector<Marker> markers);

    const std::string& rootPath() const { return rootPath_; }
    const std::vector<Bone>& bones() const { return bones_; }
    int boneCount() const { return static_cast<int>(bones_.size()); }
    // -1 for an unknown name.
    int indexOf(std::string_view name) const;
    // The path of a bone below the animated object.
    const std::string& bonePath(int index) const { return paths_[static_cast<std::size_t>(index)]; }
    const std::vector<Marker>& markers() const { return markers_; }
    std::string markerPath(const Marker& marker) const;
    const Pose& restPose() const { return rest_; }

    // Every bone's transform under root, in bone order; null (and an error naming the path) when missing.
    std::vector<Transform*> bind(const Transform& root) const;
    // Creates the root path, the bones in their rest pose and the markers under root.
    void build(Transform& root) const;

private:
    std::string rootPath_;
    std::vector<Bone> bones_;
    std::vector<Marker> markers_;
    std::vector<std::string> paths_;
    NameIndex index_;
    Pose rest_;
};

}  // namespace engine
