/*
 * Stores a clip as flat key arrays and samples bone poses from them. A channel ties one bone's run
 * of values to a timeline, the times and eases that several channels can share. Both constructors
 * fill the keys and then call prepareSegments(), whose results sampling depends on. For each
 * channel sampleAt() uses the key pair that locate() found and blends along the prepared segment.
 * Sampling indexes without checks, so keys given ready-made must already satisfy sound().
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The linear blend of close keys keeps its error bound only while the eased fraction stays in [0, 1].
bool staysWithinKeys(Ease ease) {
    // Back and elastic eases overshoot the range, so their segments use the arc form unless the
    // two keys are practically equal.
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return false;
        default:
            return true;
    }
}

// Keys this close (the cosine of the angle between them on the hypersphere, half the rotation angle) are
// the same rotation to float precision, whatever the ease does.
constexpr double kSameKeyCos = 0.999999995;  // 1e-4 radians
// Divided by 360 and not 180, because the angle between two quaternions is half the rotation
// angle: a limit of 10 degrees would give the cosine of 5.
double closeCos() {
    static const double c = std::cos(AnimationClip::kNlerpDegrees * 3.14159265358979323846 / 360.0);
    return c;
}

std::size_t index(int first, int i) {
    return static_cast<std::size_t>(first) + static_cast<std::size_t>(i);
}

// Of the squared length: a rotation this close to unit length is normalised already.
constexpr float kUnitSlack = 2e-6f;

// The input must not have zero length, or the scale would be infinite.
Quaternion unitFloat(float x, float y, float z, float w) {
    float k = 1.0f / std::sqrt(x * x + y * y + z * z + w * w);
    return {x * k, y * k, z * k, w * k};
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop, const std::vector<BoneTrack>& tracks,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), events_(std::move(events)) {
    flatten(tracks);
    prepareSegments();
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, Keys keys,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      length_(length),
      loop_(loop),
      events_(std::move(events)),
      keys_(std::move(keys)) {
    // Rotations already within the slack keep their exact bits; only the others are normalised.
    for (Quaternion& q : keys_.rotations) {
        if (std::fabs(Quaternion::Dot(q, q) - 1) > kUnitSlack) q = Quaternion::Normalize(q);
    }
    prepareSegments();
}

// Tests that the ranges sampling will index lie inside their arrays, that times ascend within the
// clip and that values are finite. It changes nothing and stops at the first failure.
bool AnimationClip::sound(const Keys& k, float length, int bones) {
    if (k.times.size() != k.eases.size()) return false;
    for (Ease e : k.eases) {
        if (static_cast<unsigned>(e) > static_cast<unsigned>(Ease::OutBack)) return false;  // the last ease
    }
    for (const AnimationTimeline& t : k.timelines) {
        // first is compared with the size before it is subtracted, since the unsigned difference
        // would wrap. With 10 times, first 8 and count 3 fail because only 2 remain.
        if (t.first < 0 || t.count < 1 || static_cast<std::size_t>(t.first) > k.times.size() ||
            static_cast<std::size_t>(t.count) > k.times.size() - static_cast<std::size_t>(t.first))
            return false;
        // Starting at -1 admits a first key at time 0.
        float previous = -1;
        for (int i = t.first; i < t.first + t.count; ++i) {
            float time = k.times[static_cast<std::size_t>(i)];
            // Written as a negation so that a NaN time, for which each comparison is false, is
            // rejected too.
            if (!(time >= 0 && time > previous && time <= length)) return false;
            previous = time;
        }
    }
    std::vector<bool> seen(static_cast<std::size_t>(std::max(bones, 0)) * 2);
    for (const AnimationChannel& c : k.channels) {
        if (c.bone < 0 || c.bone >= bones || c.timeline < 0 ||
            static_cast<std::size_t>(c.timeline) >= k.timelines.size())
            return false;
        std::size_t keys = c.rotation ? k.rotations.size() : k.positions.size();
        auto count = static_cast<std::size_t>(k.timelines[static_cast<std::size_t>(c.timeline)].count);
        if (c.first < 0 || static_cast<std::size_t>(c.first) > keys ||
            count > keys - static_cast<std::size_t>(c.first))
            return false;
        // Each bone has two slots, position then rotation: bone 3 uses 6 and 7. A second channel
        // of the same kind for one bone is refused.
        std::size_t slot = static_cast<std::size_t>(c.bone) * 2 + (c.rotation ? 1 : 0);
        if (seen[slot]) return false;
        seen[slot] = true;
    }
    auto finite = [](float v) { return std::isfinite(v); };
    for (const Vector3& v : k.positions) {
        if (!finite(v.x) || !finite(v.y) || !finite(v.z)) return false;
    }
    for (const Quaternion& q : k.rotations) {
        // A quaternion this close to zero has no usable direction to normalise.
        if (!finite(q.x) || !finite(q.y) || !finite(q.z) || !finite(q.w) || Quaternion::Dot(q, q) < 1e-6f)
            return false;
    }
    return true;
}

// The clip's timeline of these keys' times and eases, added when no channel had it yet.
template <class Key>
int AnimationClip::timelineOf(const std::vector<Key>& keys) {
    // Times are compared exactly, so a timeline is shared only when count, times and eases all
    // agree.
    auto same = [&](const AnimationTimeline& t) {
        if (static_cast<std::size_t>(t.count) != keys.size()) return false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::size_t at = static_cast<std::size_t>(t.first) + i;
            if (keys_.times[at] != keys[i].time || keys_.eases[at] != keys[i].ease) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < keys_.timelines.size(); ++i) {
        if (same(keys_.timelines[i])) return static_cast<int>(i);
    }
    // The start is the current size of times, so the entry goes in before its keys: with 12 times
    // stored, 5 new keys give {12, 5}.
    keys_.timelines.push_back({static_cast<int>(keys_.times.size()), static_cast<int>(keys.size())});
    for (const Key& k : keys) {
        keys_.times.push_back(k.time);
        keys_.eases.push_back(k.ease);
    }
    return static_cast<int>(keys_.timelines.size()) - 1;
}

// Lays out each bone's position channel directly before its rotation channel, which tracks()
// relies on to rebuild one track per bone. An empty key list gets no channel, so a timeline has at
// least one key.
void AnimationClip::flatten(const std::vector<BoneTrack>& tracks) {
    std::size_t positions = 0;
    std::size_t rotations = 0;
    for (const BoneTrack& track : tracks) {
        positions += track.positions.size();
        rotations += track.rotations.size();
    }
    keys_.positions.reserve(positions);
    keys_.rotations.reserve(rotations);
    keys_.channels.reserve(tracks.size() * 2);
    for (const BoneTrack& track : tracks) {
        if (!track.positions.empty()) {
            keys_.channels.push_back(
                {track.bone, false, timelineOf(track.positions), static_cast<int>(keys_.positions.size())});
            for (const AnimationKey<Vector3>& k : track.positions)
                keys_.positions.push_back(k.value);
        }
        if (!track.rotations.empty()) {
            // The channel's start is the size of rotations before its own values are appended.
            keys_.channels.push_back(
                {track.bone, true, timelineOf(track.rotations), static_cast<int>(keys_.rotations.size())});
            for (const AnimationKey<Quaternion>& k : track.rotations)
                keys_.rotations.push_back(Quaternion::Normalize(k.value));
        }
    }
}

// Only neighbouring channels of one bone are merged; channels of a bone that lie apart would give
// separate tracks. Rotations come back normalised, not necessarily as they were given.
std::vector<BoneTrack> AnimationClip::tracks() const {
    std::vector<BoneTrack> out;
    for (const AnimationChannel& c : keys_.channels) {
        if (out.empty() || out.back().bone != c.bone) out.push_back({c.bone, {}, {}});
        const AnimationTimeline& t = keys_.timelines[static_cast<std::size_t>(c.timeline)];
        for (int i = 0; i < t.count; ++i) {
            std::size_t at = index(t.first, i);
            std::size_t key = index(c.first, i);
            if (c.rotation) {
                out.back().rotations.push_back({keys_.times[at], keys_.rotations[key], keys_.eases[at]});
            } else {
                out.back().positions.push_back({keys_.times[at], keys_.positions[key], keys_.eases[at]});
            }
        }
    }
    return out;
}

// The way from key a to key b under ease: close keys blend linearly, others get what the slerp needs.
AnimationClip::Segment AnimationClip::prepare(const Quaternion& a, Quaternion b, Ease ease) {
    // Summed in double because kSameKeyCos lies 5e-9 below 1, finer than the step of a float
    // there.
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
               static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
    // q and -q are the same rotation, so flipping b makes the blend take the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // A theta of 0 tells sampleAt() to blend linearly toward b.
    if (d >= kSameKeyCos || (d >= closeCos() && staysWithinKeys(ease))) return {b, 0};
    double theta = std::acos(std::min(d, 1.0));
    // Taking from b its part along a leaves a direction at right angles to a. Then a * cos(t) +
    // ortho * sin(t) runs along the arc, from a at t = 0 to b at t = theta.
    Quaternion ortho =
        Quaternion::Normalize({static_cast<float>(b.x - a.x * d), static_cast<float>(b.y - a.y * d),
                               static_cast<float>(b.z - a.z * d), static_cast<float>(b.w - a.w * d)});
    return {ortho, static_cast<float>(theta)};
}

// Prepares every rotation segment, so that sampling does no trigonometry for close keys and no
// renormalisation of its inputs.
void AnimationClip::prepareSegments() {
    // Segments share the index of the rotation they start from. The last key of a channel has no
    // successor and gets itself with theta 0, so the next channel's first key is never blended in.
    segments_.assign(keys_.rotations.size(), {});
    for (const AnimationChannel& c : keys_.channels) {
        if (!c.rotation) continue;
        const AnimationTimeline& t = keys_.timelines[static_cast<std::size_t>(c.timeline)];
        for (int i = 0; i < t.count; ++i) {
            std::size_t at = index(c.first, i);
            segments_[at] = i + 1 < t.count ? prepare(keys_.rotations[at], keys_.rotations[at + 1],
                                                      keys_.eases[index(t.first, i)])
                                            : Segment{keys_.rotations[at], 0};
        }
    }
}

AnimationClip::Span AnimationClip::locate(const AnimationTimeline& t, float time, int* hint) const {
    const float* times = keys_.times.data() + t.first;
    int n = t.count;
    // k: how many keys lie at or before time.
    auto fits = [&](int k) {
        // The range tests come first, so a stale hint, such as one left from a longer timeline, is
        // refused before times is read.
        return k >= 0 && k <= n && (k == 0 || times[k - 1] <= time) && (k == n || time < times[k]);
    };
    int k = 0;
    // In forward playback the count is mostly the last one or one more, which spares the binary
    // search. A hint changes the cost, not the result.
    if (hint && fits(*hint)) {
        k = *hint;
    } else if (hint && *hint < n && fits(*hint + 1)) {
        k = *hint + 1;
    } else {
        k = static_cast<int>(std::upper_bound(times, times + n, time) - times);
    }
    if (hint) *hint = k;
    // Before the first key and from the last key on there is no pair to blend, so hold tells the
    // caller to read one key only.
    if (k == 0) return {0, 0, true};
    if (k == n) return {n - 1, 0, true};
    float from = times[k - 1];
    float span = times[k] - from;
    float p = span > 0 ? (time - from) / span : 1.0f;
    return {k - 1, evaluateEase(keys_.eases[index(t.first, k - 1)], p), false};
}

void AnimationClip::sample(float time, Pose& pose) const {
    // floor() also wraps negative times: with length 2, -0.5 becomes 1.5 and 4.5 becomes 0.5. A
    // time of exactly one length becomes 0.
    if (loop_ && length_ > 0) time -= std::floor(time / length_) * length_;
    sampleClamped(time, pose);
}

void AnimationClip::sampleClamped(float time, Pose& pose) const {
    sampleAt(time, pose, nullptr);
}

void AnimationClip::sampleClamped(float time, Pose& pose, std::span<int> hints) const {
    // One hint per timeline is needed; a shorter span is ignored as a whole and each search starts
    // afresh.
    sampleAt(time, pose, hints.size() >= keys_.timelines.size() ? hints.data() : nullptr);
}

void AnimationClip::sampleAt(float time, Pose& pose, int* hints) const {
    time = std::clamp(time, 0.0f, length_);
    int current = -1;
    Span s;
    for (const AnimationChannel& c : keys_.channels) {
        // The search is repeated only when the timeline differs from the previous channel's, so a
        // bone whose position and rotation share one needs a single search.
        if (c.timeline != current) {
            current = c.timeline;
            s = locate(keys_.timelines[static_cast<std::size_t>(current)], time,
                       hints ? hints + current : nullptr);
        }
        // The pose must have an entry for each bone the channels name. Bones without a channel
        // keep what the pose already held.
        BonePose& bone = pose[static_cast<std::size_t>(c.bone)];
        std::size_t at = static_cast<std::size_t>(c.first) + static_cast<std::size_t>(s.key);
        if (!c.rotation) {
            const Vector3* k = keys_.positions.data() + at;
            // Unclamped, so that an overshooting ease can carry the position past its keys.
            bone.position = s.hold ? k[0] : Vector3::LerpUnclamped(k[0], k[1], s.p);
            continue;
        }
        const Quaternion& a = keys_.rotations[at];
        const Segment& g = segments_[at];
        const Quaternion& b = g.toward;
        if (s.hold) {
            bone.rotation = a;
        } else if (g.theta == 0) {
            // The straight line between two unit quaternions dips inside the sphere, so the result
            // is scaled back to unit length.
            bone.rotation = unitFloat(a.x + (b.x - a.x) * s.p, a.y + (b.y - a.y) * s.p,
                                      a.z + (b.z - a.z) * s.p, a.w + (b.w - a.w) * s.p);
        } else {
            // An overshooting fraction just turns further along the same arc: 1.1 goes a tenth of
            // theta past the second key.
            float angle = s.p * g.theta;
            float c0 = std::cos(angle);
            float c1 = std::sin(angle);
            bone.rotation =
                unitFloat(a.x * c0 + b.x * c1, a.y * c0 + b.y * c1, a.z * c0 + b.z * c1, a.w * c0 + b.w * c1);
        }
    }
}

}  // namespace engine
