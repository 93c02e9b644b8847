/*
 * Builds the name lookup over a set's clips once, at construction; findClip then hands out a
 * pointer into the set's own list, valid only while the set lives.
 */
#include "engine/animation/AnimationSet.h"

namespace engine {

AnimationSet::AnimationSet(std::string path, Skeleton skeleton, std::vector<AnimationClip> clips)
    : path_(std::move(path)), skeleton_(std::move(skeleton)), clips_(std::move(clips)) {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        clipIndex_.add(clips_[i].name(), static_cast<int>(i));
}

const AnimationClip* AnimationSet::findClip(std::string_view name) const {
    int i = clipIndex_.find(name);
    return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

}  // namespace engine
