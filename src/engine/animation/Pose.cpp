/*
 * Blends two skeleton poses bone by bone, positions by linear interpolation and rotations by
 * nlerp, either over the whole pose or over listed channels.
 */
#include "engine/animation/Pose.h"

#include <cmath>

namespace engine {
namespace {

// The normalised lerp the shortest way, in float: blend inputs are unit already.
Quaternion nlerp(const Quaternion& a, Quaternion b, float w) {
    // A quaternion and its negative are one rotation, so a negative dot means the far one was
    // given; unflipped, identity and (0, 0, 0, -1) would cancel out at w = 0.5.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w, a.z + (b.z - a.z) * w, a.w + (b.w - a.w) * w};
    float n = Quaternion::Dot(q, q);
    // Written negated so that a NaN length also falls back to identity, as a near-zero one does.
    if (!(n > 1e-30f)) return Quaternion::identity;
    float k = 1.0f / std::sqrt(n);
    return {q.x * k, q.y * k, q.z * k, q.w * k};
}

}  // namespace

void blendPoses(const Pose& a, const Pose& b, float w, Pose& out) {
    out.resize(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        BonePose blended{Vector3::LerpUnclamped(a[i].position, b[i].position, w),
                         nlerp(a[i].rotation, b[i].rotation, w)};
        out[i] = blended;
    }
}

void blendPoses(const Pose& a, const Pose& b, float w, Pose& out, const std::vector<AnimatedBone>& channels) {
    for (const AnimatedBone& c : channels) {
        auto i = static_cast<std::size_t>(c.bone);
        if (c.position) out[i].position = Vector3::LerpUnclamped(a[i].position, b[i].position, w);
        if (c.rotation) out[i].rotation = nlerp(a[i].rotation, b[i].rotation, w);
    }
}

}  // namespace engine
