#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::requireStates(const std::vector<std::string_view>& names) const {
    bool ok = true;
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

void AnimatorController::findAnimatedChannels() {
    std::size_t bones = static_cast<std::size_t>(skeleton().boneCount());
    animatedPositions_.assign(bones, false);
    animatedRotations_.assign(bones, false);
    auto mark = [&](const AnimationClip* clip) {
        for (const BoneTrack& t : clip->tracks()) {
            std::size_t b = static_cast<std::size_t>(t.bone);
            if (!t.positions.empty()) animatedPositions_[b] = true;
            if (!t.rotations.empty()) animatedRotations_[b] = true;
        }
    };
    for (const AnimatorState& s : states_) {
        if (s.clip) mark(s.clip);
        for (const BlendMotion& m : s.blend)
            mark(m.clip);
    }
}

}  // namespace engine
