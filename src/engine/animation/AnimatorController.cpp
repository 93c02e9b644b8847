/*
 * Answers name lookups for a controller and prepares two tables for playback: which bone channels
 * its clips animate, and where each clip's search hints start. Both passes walk the states with
 * their plain clips and blend motions, so the states must be complete before they run.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

int AnimatorController::findState(std::string_view name) const {
    return stateIndex_.find(name);
}

int AnimatorController::findParameter(std::string_view name) const {
    return parameterIndex_.find(name);
}

bool AnimatorController::requireStates(const std::vector<std::string_view>& names) const {
    bool ok = true;
    // Goes on after a miss, so one run logs all the missing names.
    for (std::string_view n : names) {
        if (findState(n) >= 0) continue;
        Log::error(path_ + ": missing state " + std::string(n));
        ok = false;
    }
    return ok;
}

bool AnimatorController::requireParameters(const std::vector<std::string_view>& names) const {
    bool ok = true;
    for (std::string_view n : names) {
        if (findParameter(n) >= 0) continue;
        Log::error(path_ + ": missing parameter " + std::string(n));
        ok = false;
    }
    return ok;
}

// Merges the channels of all states: a bone moved by a single state is listed for the whole
// controller. The list is appended to without clearing, so this runs once per controller.
void AnimatorController::findAnimatedChannels() {
    std::size_t bones = static_cast<std::size_t>(skeleton().boneCount());
    animatedPositions_.assign(bones, false);
    animatedRotations_.assign(bones, false);
    auto mark = [&](const AnimationClip* clip) {
        for (const AnimationChannel& c : clip->keys().channels)
            (c.rotation ? animatedRotations_ : animatedPositions_)[static_cast<std::size_t>(c.bone)] = true;
    };
    for (const AnimatorState& s : states_) {
        if (s.clip) mark(s.clip);
        for (const BlendMotion& m : s.blend)
            mark(m.clip);
    }
    for (std::size_t b = 0; b < bones; ++b) {
        if (animatedPositions_[b] || animatedRotations_[b])
            animatedBones_.push_back({static_cast<int>(b), animatedPositions_[b], animatedRotations_[b]});
    }
}

// Gives each use of a clip its own range: with 10 and 4 timelines, the first starts at 0, the
// second at 10, and hintCount_ ends at 14. A clip shared by two states gets two ranges.
void AnimatorController::assignHints() {
    hintCount_ = 0;
    auto take = [&](const AnimationClip& clip) {
        int first = hintCount_;
        hintCount_ += clip.timelineCount();
        return first;
    };
    for (AnimatorState& s : states_) {
        if (s.clip) s.hints = take(*s.clip);
        for (BlendMotion& m : s.blend)
            m.hints = take(*m.clip);
    }
}

}  // namespace engine
