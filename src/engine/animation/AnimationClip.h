#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

// A named moment of a clip ("contact"), in seconds from the clip's start.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

// One key of a track; ease shapes the way from this key to the next (linear for keyframe tables, the
// pose's ease for parametric poses). Positions interpolate linearly, rotations by slerp.
template <class T>
struct AnimationKey {
    float time = 0;
    T value;
    Ease ease = Ease::Linear;
};

// The keys of one bone; an empty list leaves that channel to the rest pose.
struct BoneTrack {
    int bone = 0;
    std::vector<AnimationKey<Vector3>> positions;
    std::vector<AnimationKey<Quaternion>> rotations;
};

// One animated channel of a clip, a bone's position or rotation: its keys are the clip's position or
// rotation keys from first on, one per time of its timeline.
struct AnimationChannel {
    int bone = 0;
    bool rotation = false;
    int timeline = 0;
    int first = 0;
};

// Key times with the ease of each, shared by every channel keyed at those times.
struct AnimationTimeline {
    int first = 0;  // into the clip's times and eases
    int count = 0;
};

// A clip of one skeleton: a length, a loop flag, events, and per-bone tracks with keys sorted by time.
//
// The clip keeps its keys as flat arrays (what the sampler reads and the binary cache stores), rotation
// keys normalised. Between two keys less than kNlerpDegrees apart (and with an ease that stays within
// [0, 1]) the sampler blends linearly and renormalises, which stays within kNlerpErrorDegrees of the exact
// slerp; farther keys get a slerp in float.
class AnimationClip {
public:
    static constexpr float kNlerpDegrees = 20;
    static constexpr float kNlerpErrorDegrees = 0.01f;

    struct Keys {
        std::vector<float> times;
        std::vector<Ease> eases;
        std::vector<AnimationTimeline> timelines;
        std::vector<AnimationChannel> channels;
        std::vector<Vector3> positions;
        std::vector<Quaternion> rotations;
    };

    AnimationClip(std::string name, float length, bool loop, const std::vector<BoneTrack>& tracks,
                  std::vector<AnimationEvent> events);
    // Keys that are sound for a clip of this length over bones bones (see sound).
    AnimationClip(std::string name, float length, bool loop, Keys keys, std::vector<AnimationEvent> events);

    // Every index in range, every timeline rising within [0, length], every value finite, every rotation
    // of some length, and no channel twice.
    static bool sound(const Keys& keys, float length, int bones);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    const Keys& keys() const { return keys_; }
    // The keys again as per-bone tracks (for tools and tests; sampling never needs them).
    std::vector<BoneTrack> tracks() const;

    // Writes every tracked channel at time (seconds); a looping clip wraps the time, another one clamps
    // it to [0, length]. Untracked channels of pose are left as they are.
    void sample(float time, Pose& pose) const;
    // The same without wrapping: time is clamped to [0, length].
    void sampleClamped(float time, Pose& pose) const;

    int timelineCount() const { return static_cast<int>(keys_.timelines.size()); }
    // The same sample, starting each key search where hints (one per timeline) point and leaving them
    // where this time was found: a player that samples one clip at rising times searches almost never.
    // Any hint values are valid; poor ones only cost a search.
    void sampleClamped(float time, Pose& pose, std::span<int> hints) const;

private:
    // Where a time falls on a timeline: between key and key + 1 at p, or held at key.
    struct Span {
        int key = 0;
        float p = 0;
        bool hold = true;
    };
    // The way from a rotation key to the next: for close keys the next one on this key's side of the
    // hypersphere (theta 0), otherwise the unit quaternion orthogonal to this key in their plane and the
    // angle to the next one.
    struct Segment {
        Quaternion toward;
        float theta = 0;
    };

    static Segment prepare(const Quaternion& a, Quaternion b, Ease ease);
    void flatten(const std::vector<BoneTrack>& tracks);
    template <class Key>
    int timelineOf(const std::vector<Key>& keys);
    void prepareSegments();
    Span locate(const AnimationTimeline& t, float time, int* hint) const;
    void sampleAt(float time, Pose& pose, int* hints) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    Keys keys_;
    std::vector<Segment> segments_;  // one per rotation key
};

}  // namespace engine
