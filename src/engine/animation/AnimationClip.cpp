#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The linear blend of close keys keeps its error bound only while the eased fraction stays in [0, 1].
bool staysWithinKeys(Ease ease) {
    switch (ease) {
        case Ease::Linear:
        case Ease::InSine:
        case Ease::OutSine:
        case Ease::InOutSine:
        case Ease::InCubic:
        case Ease::OutQuad:
        case Ease::OutQuart:
            return true;
        case Ease::InBack:
        case Ease::OutBack:
            return false;
    }
    return false;
}

// Keys this close are the same rotation to float precision, whatever the ease does.
constexpr double kSameKeyRadians = 1e-4;
// Half the rotation angle: the angle between the quaternions on the hypersphere.
constexpr double kCloseRadians = AnimationClip::kNlerpDegrees * 3.14159265358979323846 / 360.0;

Quaternion unitFloat(float x, float y, float z, float w) {
    float k = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    return {x * k, y * k, z * k, w * k};
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<BoneTrack> tracks,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      length_(length),
      loop_(loop),
      tracks_(std::move(tracks)),
      events_(std::move(events)) {
    compile();
}

int AnimationClip::addTimeline(const std::vector<float>& times, const std::vector<Ease>& eases) {
    for (std::size_t i = 0; i < timelines_.size(); ++i) {
        const Timeline& t = timelines_[i];
        auto first = static_cast<std::ptrdiff_t>(t.first);
        if (static_cast<std::size_t>(t.count) == times.size() &&
            std::equal(times.begin(), times.end(), times_.begin() + first) &&
            std::equal(eases.begin(), eases.end(), eases_.begin() + first))
            return static_cast<int>(i);
    }
    timelines_.push_back({static_cast<int>(times_.size()), static_cast<int>(times.size())});
    times_.insert(times_.end(), times.begin(), times.end());
    eases_.insert(eases_.end(), eases.begin(), eases.end());
    return static_cast<int>(timelines_.size()) - 1;
}

template <class Key>
int AnimationClip::timelineOf(const std::vector<Key>& keys) {
    std::vector<float> times;
    std::vector<Ease> eases;
    for (const Key& k : keys) {
        times.push_back(k.time);
        eases.push_back(k.ease);
    }
    return addTimeline(times, eases);
}

// The way from key a to key b under ease: close keys blend linearly, others get what the slerp needs.
AnimationClip::RotationKey AnimationClip::prepare(const Quaternion& a, Quaternion b, Ease ease) {
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
               static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double theta = std::acos(std::min(d, 1.0));
    if (theta <= kSameKeyRadians || (theta <= kCloseRadians && staysWithinKeys(ease))) return {a, b, 0};
    Quaternion ortho =
        Quaternion::Normalize({static_cast<float>(b.x - a.x * d), static_cast<float>(b.y - a.y * d),
                               static_cast<float>(b.z - a.z * d), static_cast<float>(b.w - a.w * d)});
    return {a, ortho, static_cast<float>(theta)};
}

// Flattens the tracks into per-channel key arrays over shared timelines and prepares every rotation
// segment, so that sampling does no trigonometry for close keys and no renormalisation of its inputs.
void AnimationClip::compile() {
    for (BoneTrack& track : tracks_) {
        if (!track.positions.empty()) {
            channels_.push_back(
                {track.bone, timelineOf(track.positions), static_cast<int>(positions_.size()), false});
            for (const AnimationKey<Vector3>& k : track.positions)
                positions_.push_back(k.value);
        }
        if (track.rotations.empty()) continue;
        for (AnimationKey<Quaternion>& k : track.rotations)
            k.value = Quaternion::Normalize(k.value);
        channels_.push_back(
            {track.bone, timelineOf(track.rotations), static_cast<int>(rotations_.size()), true});
        const auto& keys = track.rotations;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i)
            rotations_.push_back(prepare(keys[i].value, keys[i + 1].value, keys[i].ease));
        rotations_.push_back({keys.back().value, keys.back().value, 0});
    }
}

AnimationClip::Span AnimationClip::locate(const Timeline& t, float time, int* hint) const {
    const float* times = times_.data() + t.first;
    int n = t.count;
    // k: how many keys lie at or before time.
    auto fits = [&](int k) {
        return k >= 0 && k <= n && (k == 0 || times[k - 1] <= time) && (k == n || time < times[k]);
    };
    int k = 0;
    if (hint && fits(*hint)) {
        k = *hint;
    } else if (hint && fits(*hint + 1)) {
        k = *hint + 1;
    } else {
        k = static_cast<int>(std::upper_bound(times, times + n, time) - times);
    }
    if (hint) *hint = k;
    if (k == 0) return {0, 0, true};
    if (k == n) return {n - 1, 0, true};
    float from = times[k - 1];
    float span = times[k] - from;
    float p = span > 0 ? (time - from) / span : 1.0f;
    return {k - 1, evaluateEase(eases_[static_cast<std::size_t>(t.first + k - 1)], p), false};
}

void AnimationClip::sample(float time, Pose& pose) const {
    if (loop_ && length_ > 0) time -= std::floor(time / length_) * length_;
    sampleClamped(time, pose);
}

void AnimationClip::sampleClamped(float time, Pose& pose) const {
    sampleAt(time, pose, nullptr);
}

void AnimationClip::sampleClamped(float time, Pose& pose, std::span<int> hints) const {
    sampleAt(time, pose, hints.size() >= timelines_.size() ? hints.data() : nullptr);
}

void AnimationClip::sampleAt(float time, Pose& pose, int* hints) const {
    time = std::clamp(time, 0.0f, length_);
    int current = -1;
    Span s;
    for (const Channel& c : channels_) {
        if (c.timeline != current) {
            current = c.timeline;
            s = locate(timelines_[static_cast<std::size_t>(current)], time,
                       hints ? hints + current : nullptr);
        }
        BonePose& bone = pose[static_cast<std::size_t>(c.bone)];
        std::size_t at = static_cast<std::size_t>(c.first) + static_cast<std::size_t>(s.key);
        if (!c.rotation) {
            const Vector3* k = positions_.data() + at;
            bone.position = s.hold ? k[0] : Vector3::LerpUnclamped(k[0], k[1], s.p);
            continue;
        }
        const RotationKey& k = rotations_[at];
        if (s.hold) {
            bone.rotation = k.value;
        } else if (k.theta == 0) {
            const Quaternion& a = k.value;
            const Quaternion& b = k.toward;
            bone.rotation = unitFloat(a.x + (b.x - a.x) * s.p, a.y + (b.y - a.y) * s.p,
                                      a.z + (b.z - a.z) * s.p, a.w + (b.w - a.w) * s.p);
        } else {
            float angle = s.p * k.theta;
            float c0 = std::cos(angle);
            float c1 = std::sin(angle);
            const Quaternion& a = k.value;
            const Quaternion& o = k.toward;
            bone.rotation =
                unitFloat(a.x * c0 + o.x * c1, a.y * c0 + o.y * c1, a.z * c0 + o.z * c1, a.w * c0 + o.w * c1);
        }
    }
}

}  // namespace engine
