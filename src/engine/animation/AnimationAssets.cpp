#include "engine/animation/AnimationAssets.h"

#include <map>
#include <string>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

template <class T>
using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

Cache<AnimationSet>& sets() {
    static Cache<AnimationSet> cache;
    return cache;
}
Cache<AnimatorController>& controllers() {
    static Cache<AnimatorController> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationAssets::loadSet(std::string_view path) {
    auto it = sets().find(path);
    if (it != sets().end()) return it->second;
    std::optional<std::string> text = Assets::loadText(path);
    if (!text) return nullptr;
    std::shared_ptr<const AnimationSet> set = AnimationSet::parse(*text, path);
    if (set) sets().emplace(std::string(path), set);
    return set;
}

std::shared_ptr<const AnimatorController> AnimationAssets::loadController(std::string_view path) {
    auto it = controllers().find(path);
    if (it != controllers().end()) return it->second;
    std::optional<std::string> text = Assets::loadText(path);
    if (!text) return nullptr;
    std::shared_ptr<const AnimatorController> c =
        AnimatorController::parse(*text, path, &AnimationAssets::loadSet);
    if (c) controllers().emplace(std::string(path), c);
    return c;
}

void AnimationAssets::clearCache() {
    sets().clear();
    controllers().clear();
}

}  // namespace engine
