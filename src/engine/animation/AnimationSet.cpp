#include "engine/animation/AnimationSet.h"

namespace engine {

AnimationSet::AnimationSet(std::string path, Skeleton skeleton, std::vector<AnimationClip> clips)
    : path_(std::move(path)), skeleton_(std::move(skeleton)), clips_(std::move(clips)) {}

const AnimationClip* AnimationSet::findClip(std::string_view name) const {
    for (const AnimationClip& c : clips_) {
        if (c.name() == name) return &c;
    }
    return nullptr;
}

}  // namespace engine
