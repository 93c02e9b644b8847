#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector3 interpolate(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Quaternion interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

template <class T>
T sampleKeys(const std::vector<AnimationKey<T>>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey<T>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey<T>& from = *(next - 1);
    float span = next->time - from.time;
    float p = span > 0 ? (time - from.time) / span : 1.0f;
    return interpolate(from.value, next->value, evaluateEase(from.ease, p));
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<BoneTrack> tracks,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      length_(length),
      loop_(loop),
      tracks_(std::move(tracks)),
      events_(std::move(events)) {}

void AnimationClip::sample(float time, Pose& pose) const {
    if (loop_ && length_ > 0) time -= std::floor(time / length_) * length_;
    sampleClamped(time, pose);
}

void AnimationClip::sampleClamped(float time, Pose& pose) const {
    time = std::clamp(time, 0.0f, length_);
    for (const BoneTrack& track : tracks_) {
        BonePose& bone = pose[static_cast<std::size_t>(track.bone)];
        if (!track.positions.empty()) bone.position = sampleKeys(track.positions, time);
        if (!track.rotations.empty()) bone.rotation = sampleKeys(track.rotations, time);
    }
}

}  // namespace engine
