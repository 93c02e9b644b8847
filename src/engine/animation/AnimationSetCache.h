#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationSet.h"

namespace engine {

// A compact binary form of an animation set, baked from its XML at build time (tools/animbake) so that a
// run reads the keys without parsing text. The XML stays the source: a cache names the exact text it was
// made from (its length and a hash), and one made from any other text is not used.
//
// A cache file is outside input like any other: every length, count and index is bounded and checked, and
// anything out of place refuses the whole file, the caller then reading the XML.
class AnimationSetCache {
public:
    // The bytes before the set: a magic word, the format's version, the source's length and hash.
    static constexpr std::size_t kHeaderSize = 28;

    // The file name of an asset path's cache under the cache folder ("anim/player_body.bin").
    static std::string fileFor(std::string_view assetPath);

    static std::string encode(const AnimationSet& set, std::string_view sourceXml);
    // Null when bytes are not a whole, sound cache of exactly sourceXml.
    static std::shared_ptr<AnimationSet> decode(std::string_view bytes, std::string_view sourceXml,
                                                std::string_view path);

    // The hash a cache names its source by: eight bytes at a time, for half a megabyte of text.
    static std::uint64_t hash(std::string_view text);
};

}  // namespace engine
