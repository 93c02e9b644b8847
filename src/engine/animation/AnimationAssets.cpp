/*
 * Loads animation sets and controllers by path and keeps each result in a map, so a later request
 * for the same path returns the same shared object. loadSet() reads the XML text, tries the binary
 * cache against it and parses the text only when that fails. loadController() hands loadSet to its
 * parser, so the sets it requests go through the same map.
 */
#include "engine/animation/AnimationAssets.h"

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/AnimationSetCache.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// std::less<> lets find() take a string_view without building a std::string.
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

// Without K4R_ANIM_CACHE_DIR the folder starts empty, which turns the binary cache off until
// setCacheDir() names one.
std::string& cacheFolder() {
#ifdef K4R_ANIM_CACHE_DIR
    static std::string dir = K4R_ANIM_CACHE_DIR;
#else
    static std::string dir;
#endif
    return dir;
}

// Opening at the end makes tellg() give the size. A failed open or a short read gives nullopt,
// while an empty file gives an empty string.
std::optional<std::string> readWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

// The set from its cache, when the cache folder holds one of exactly this text.
std::shared_ptr<AnimationSet> fromCache(std::string_view path, std::string_view xml) {
    if (cacheFolder().empty()) return nullptr;
    std::string file = cacheFolder() + "/" + AnimationSetCache::fileFor(path);
    std::optional<std::string> bytes = readWhole(file);
    if (!bytes) return nullptr;
    std::shared_ptr<AnimationSet> set = AnimationSetCache::decode(*bytes, xml, path);
    if (!set) Log::debug(file + ": not a cache of the current " + std::string(path) + ", reading the XML");
    return set;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationAssets::loadSet(std::string_view path) {
    auto it = sets().find(path);
    if (it != sets().end()) return it->second;
    // The text is needed even when a binary cache exists, because decode() checks the cache
    // against it.
    std::optional<std::string> text = Assets::loadText(path);
    if (!text) return nullptr;
    std::shared_ptr<const AnimationSet> set = fromCache(path, *text);
    if (!set) set = AnimationSet::parse(*text, path);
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

// Holders of a set or controller keep it alive through their shared_ptr; the next load makes a
// separate object.
void AnimationAssets::clearCache() {
    sets().clear();
    controllers().clear();
}

// Affects later loads only: sets already in the map are returned as they are.
void AnimationAssets::setCacheDir(std::string dir) {
    cacheFolder() = std::move(dir);
}

const std::string& AnimationAssets::cacheDir() {
    return cacheFolder();
}

}  // namespace engine
