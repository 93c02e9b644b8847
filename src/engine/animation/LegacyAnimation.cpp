/*
 * Plays named clips by writing interpolated keys straight into local transforms. play picks a
 * clip, binds its tracks to transforms and shows the first pose; update then moves the time and
 * samples again. The bindings point into the clip list, so changing that list ends playback. bind
 * and sample index the list with playing_ unchecked and may run only while it is not -1.
 */
#include "engine/animation/LegacyAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Unclamped, so an eased position outside 0 to 1 carries on past the keys instead of being cut
// off.
Vector3 interpolate(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Quaternion interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// Needs at least one key, sorted by time. Outside the keys the end value holds. Between keys at 0
// and 2, time 0.5 gives p = 0.25, shaped by the earlier key's ease.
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

// playingClip returns a reference, so the empty name has to outlive the call.
const std::string kNone;

}  // namespace

void LegacyAnimation::addClip(LegacyClip clip) {
    std::string name = clip.name;
    auto same = [&](const LegacyClip& c) { return c.name == name; };
    if (auto it = std::find_if(clips_.begin(), clips_.end(), same); it != clips_.end()) {
        *it = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
    // The clip list may have moved: tracks are bound again at the next play.
    if (playing_ >= 0) {
        // Adding or replacing any clip stops the one playing, whose track pointers could otherwise
        // dangle.
        playing_ = -1;
        bound_.clear();
    }
}

bool LegacyAnimation::hasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const LegacyClip& c) { return c.name == name; });
}

bool LegacyAnimation::play(std::string_view name) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const LegacyClip& c) { return c.name == name; });
    if (it == clips_.end()) {
        Log::error("LegacyAnimation: no clip " + std::string(name) + " on " + gameObject()->name());
        return false;
    }
    playing_ = static_cast<int>(it - clips_.begin());
    // Each play resets the speed, so setSpeed has to come after it.
    speed_ = 1;
    time_ = 0;
    bind();
    sample();
    return true;
}

const std::string& LegacyAnimation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].name : kNone;
}

void LegacyAnimation::start() {
    // A clip already started by a call to play is not interrupted.
    if (!playAutomatically.empty() && !isPlaying()) play(playAutomatically);
}

void LegacyAnimation::update() {
    if (playing_ < 0) return;
    time_ += Time::deltaTime() * speed_;
    // Sampled before the end check, so a clip that does not loop leaves its final pose behind.
    sample();
    const LegacyClip& clip = clips_[static_cast<std::size_t>(playing_)];
    if (!clip.loop && time_ >= clip.length) playing_ = -1;
}

// Looks paths up once per play; a missing transform costs a warning and its track, and the others
// still play.
void LegacyAnimation::bind() {
    bound_.clear();
    const LegacyClip& clip = clips_[static_cast<std::size_t>(playing_)];
    for (const LegacyTrack& track : clip.tracks) {
        Transform* target = track.path.empty() ? transform() : transform()->find(track.path);
        if (!target) {
            Log::warning("LegacyAnimation: " + clip.name + " animates missing " + track.path);
            continue;
        }
        bound_.push_back({target, &track});
    }
}

void LegacyAnimation::sample() {
    const LegacyClip& clip = clips_[static_cast<std::size_t>(playing_)];
    float t = time_;
    // With length 2, 5 wraps to 1 and -0.5 to 1.5. A zero length skips the division.
    if (clip.loop && clip.length > 0) t -= std::floor(t / clip.length) * clip.length;
    t = std::clamp(t, 0.0f, clip.length);
    for (const Bound& b : bound_) {
        Transform* target = b.target.get();
        // The transform may have gone since it was bound.
        if (!target) continue;
        if (!b.track->positions.empty()) target->setLocalPosition(sampleKeys(b.track->positions, t));
        if (!b.track->scales.empty()) target->setLocalScale(sampleKeys(b.track->scales, t));
        if (!b.track->rotations.empty()) target->setLocalRotation(sampleKeys(b.track->rotations, t));
    }
}

}  // namespace engine
