#include "engine/animation/Pose.h"

namespace engine {

void blendPoses(const Pose& a, const Pose& b, float w, Pose& out) {
    out.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        BonePose blended{Vector3::LerpUnclamped(a[i].position, b[i].position, w),
                         Quaternion::LerpUnclamped(a[i].rotation, b[i].rotation, w)};
        out[i] = blended;
    }
}

}  // namespace engine
