// The binary cache of a clip set (build/anim-cache/anim/*.bin). The input is a cache's body; the fuzzer
// gets a true header for a fixed source text put before it, so that it reaches the reader past the check
// of the source. A set read from it is sampled, and comes back the same through a second round.
#include <string>

#include "FuzzSupport.h"
#include "engine/animation/AnimationSetCache.h"

namespace fuzz {
namespace {

constexpr std::string_view kSource = "<animationSet/>";

void sample(const engine::AnimationSet& set) {
    engine::Pose pose = set.skeleton().restPose();
    for (const engine::AnimationClip& clip : set.clips()) {
        for (float t : {-1.0f, 0.0f, clip.length() * 0.3f, clip.length(), clip.length() * 2.5f})
            clip.sample(t, pose);
    }
}

}  // namespace

void fuzzAnimationCache(Bytes bytes) {
    quietLog();
    engine::AnimationSet empty("fuzz/empty", engine::Skeleton("", {engine::Bone{"root"}}, {}), {});
    std::string input = engine::AnimationSetCache::encode(empty, kSource)
                            .substr(0, engine::AnimationSetCache::kHeaderSize)
                            .append(asText(bytes));
    auto set = engine::AnimationSetCache::decode(input, kSource, "fuzz/cache");
    if (!set) return;
    sample(*set);
    std::string again = engine::AnimationSetCache::encode(*set, kSource);
    auto back = engine::AnimationSetCache::decode(again, kSource, "fuzz/cache");
    fuzzCheck(back != nullptr && engine::AnimationSetCache::encode(*back, kSource) == again,
              "a cache read does not come back the same");
}

}  // namespace fuzz
