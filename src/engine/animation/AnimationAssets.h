#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Animation sets and controllers by asset path ("anim/test_player"), read once and shared by every body.
// Null (with errors naming the path) for a missing or invalid file; failures are not cached.
//
// A set is taken from its binary cache under the cache folder when there is one made from exactly the
// set's XML (see AnimationSetCache); otherwise from the XML.
class AnimationAssets {
public:
    static std::shared_ptr<const AnimationSet> loadSet(std::string_view path);
    static std::shared_ptr<const AnimatorController> loadController(std::string_view path);
    // Forgets every file read (tests that change the asset root).
    static void clearCache();

    // The folder of the baked caches (the build's, by default); empty: none.
    static void setCacheDir(std::string dir);
    static const std::string& cacheDir();
};

}  // namespace engine
