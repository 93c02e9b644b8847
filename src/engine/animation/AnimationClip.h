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

// A clip of one skeleton: a length, a loop flag, events, and per-bone tracks with keys sorted by time.
//
// Rotation keys are normalised when the clip is made. Between two keys less than kNlerpDegrees apart
// (and with an ease that stays within [0, 1]) the sampler blends linearly and renormalises, which stays
// within kNlerpErrorDegrees of the exact slerp; farther keys get a slerp in float.
class AnimationClip {
public:
    static constexpr float kNlerpDegrees = 20;
    static constexpr float kNlerpErrorDegrees = 0.01f;

    AnimationClip(std::string name, float length, bool loop, std::vector<BoneTrack> tracks,
                  std::vector<AnimationEvent> events);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Writes every tracked channel at time (seconds); a looping clip wraps the time, another one clamps
    // it to [0, length]. Untracked channels of pose are left as they are.
    void sample(float time, Pose& pose) const;
    // The same without wrapping: time is clamped to [0, length].
    void sampleClamped(float time, Pose& pose) const;

    // The distinct key time lists of the clip's channels (one for a clip of key poses).
    int timelineCount() const { return static_cast<int>(timelines_.size()); }
    // The same sample, starting each key search where hints (one per timeline) point and leaving them
    // where this time was found: a player that samples one clip at rising times searches almost never.
    // Any hint values are valid; poor ones only cost a search.
    void sampleClamped(float time, Pose& pose, std::span<int> hints) const;

private:
    struct Timeline {
        int first = 0;  // into times_ and eases_
        int count = 0;
    };
    // Where a time falls on a timeline: between key and key + 1 at p, or held at key.
    struct Span {
        int key = 0;
        float p = 0;
        bool hold = true;
    };
    struct Channel {
        int bone = 0;
        int timeline = 0;
        int first = 0;  // into positions_ or rotations_
        bool rotation = false;
    };
    // A rotation key with what the way to the next key needs: for close keys the next one on this key's
    // side of the hypersphere (theta 0), otherwise the unit quaternion orthogonal to this key in their
    // plane and the angle to the next one.
    struct RotationKey {
        Quaternion value;
        Quaternion toward;
        float theta = 0;
    };

    static RotationKey prepare(const Quaternion& a, Quaternion b, Ease ease);
    void compile();
    template <class Key>
    int timelineOf(const std::vector<Key>& keys);
    int addTimeline(const std::vector<float>& times, const std::vector<Ease>& eases);
    Span locate(const Timeline& t, float time, int* hint) const;
    void sampleAt(float time, Pose& pose, int* hints) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
    std::vector<AnimationEvent> events_;

    std::vector<float> times_;
    std::vector<Ease> eases_;
    std::vector<Timeline> timelines_;
    std::vector<Channel> channels_;  // by timeline
    std::vector<Vector3> positions_;
    std::vector<RotationKey> rotations_;
};

}  // namespace engine
