/*
 * Resolves layer names to numbers through one shared cache, so the physics world is asked once per
 * name until the cache is cleared. The number and the mask are both derived from that lookup, and
 * both turn an unknown name into 0, which means layer 0 for the first and no layer for the second.
 * The start-up check runs the same lookup and so fills the cache in advance.
 */
#include "core/Layers.h"

#include <map>
#include <string>

#include "core/PhysicsSeam.h"
#include "engine/core/Log.h"

namespace {

constexpr int kUnknown = -1;
constexpr int kLayerCount = 32;

std::map<std::string, int, std::less<>>& cache() {
    // The table is built on the first call, so it exists for whoever asks first. The std::less<>
    // comparator lets find take a string_view without building a string.
    static std::map<std::string, int, std::less<>> table;
    return table;
}

// The cached number, kUnknown for a name the physics world does not know (logged on the first ask).
int lookup(std::string_view name) {
    auto& table = cache();
    if (auto it = table.find(name); it != table.end()) return it->second;
    int number = PhysicsSeam::layerNumber(name);
    // A mask has 32 bits, so only the numbers 0 to 31 can be shifted into one.
    if (number < 0 || number >= kLayerCount) {
        engine::Log::error("unknown layer: " + std::string(name));
        number = kUnknown;
    }
    // Unknown names are stored as well, which keeps the error from being logged on each ask; such
    // a name stays unknown until clearCache.
    table.emplace(std::string(name), number);
    return number;
}

}  // namespace

int Layers::getLayerMask(std::string_view name) {
    int number = lookup(name);
    return number == kUnknown ? 0 : number;
}

int Layers::maskOf(std::string_view name) {
    int number = lookup(name);
    // The shift is unsigned so that layer 31 is well defined; layer 8 gives 256.
    return number == kUnknown ? 0 : static_cast<int>(1u << number);
}

bool Layers::checkAll() {
    static constexpr const char* kAll[] = {GROUND,
                                           POST_TRIGGER,
                                           KEEPER,
                                           ONLY_COLLIDE_GROUND,
                                           ONLY_COLLIDE_BALL,
                                           ONLY_COLLIDE_GROUND_AND_BALL,
                                           DOOR_DANGER_TRIGGER,
                                           GOAL_TRIGGER,
                                           BOUNDARY,
                                           ENEMEY,
                                           FRIEND,
                                           BALL_TRIGGER,
                                           BALL,
                                           INTERACT_2D,
                                           TOUCH_BALL_PANEL,
                                           UI};
    bool ok = true;
    // The lookup stands before ok in the condition, so the names after a failed one are still
    // looked up and logged.
    for (const char* name : kAll)
        ok = lookup(name) != kUnknown && ok;
    return ok;
}

void Layers::clearCache() {
    cache().clear();
}
