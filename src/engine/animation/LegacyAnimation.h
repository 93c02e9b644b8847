#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// The keys of one transform below the animated object, found by path ("" is the object itself). Empty
// channels are left as they are.
struct LegacyTrack {
    std::string path;
    std::vector<AnimationKey<Vector3>> positions;
    std::vector<AnimationKey<Vector3>> scales;
    std::vector<AnimationKey<Quaternion>> rotations;
};

// A clip of a plain object (no skeleton): local positions, scales and rotations of its transforms.
struct LegacyClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<LegacyTrack> tracks;
};

// The old kind of animation component: named clips played one at a time on the transforms below its
// object, in scaled time times the playing clip's speed, during the update step. Switching the component
// off holds the pose where it is; switching it on again carries on from there. Nothing plays until play
// is called, unless a clip is named to play when the component starts.
class LegacyAnimation : public Component {
public:
    std::string playAutomatically;  // a clip started when the component starts, or empty

    void addClip(LegacyClip clip);
    bool hasClip(std::string_view name) const;
    // From the clip's start at speed 1; an unknown clip logs an error and changes nothing.
    bool play(std::string_view name);
    void stop() { playing_ = -1; }
    bool isPlaying() const { return playing_ >= 0; }
    // Empty when nothing plays.
    const std::string& playingClip() const;
    // Of the playing clip; 0 holds it still where it is.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // Seconds into the playing clip, unwrapped.
    float time() const { return time_; }

    void start() override;
    void update() override;

private:
    struct Bound {
        Ref<Transform> target;
        const LegacyTrack* track;
    };
    void bind();
    void sample();

    std::vector<LegacyClip> clips_;
    std::vector<Bound> bound_;
    int playing_ = -1;
    float speed_ = 1;
    float time_ = 0;
};

}  // namespace engine
