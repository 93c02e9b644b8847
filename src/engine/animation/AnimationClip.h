#pragma once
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
class AnimationClip {
public:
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

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
