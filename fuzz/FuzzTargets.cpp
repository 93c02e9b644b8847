/*
 * Holds the one table that pairs a target's name with its entry; both the listing and the lookup
 * read it.
 */
#include "FuzzTargets.h"

#include <array>

namespace fuzz {
namespace {

// A new target needs a row and a larger size: a row too few would leave an empty name with a null
// run.
constexpr std::array<FuzzTarget, 13> kTargets{{
    {"slot", fuzzSlot},
    {"history", fuzzHistory},
    {"conf_xml", fuzzConfXml},
    {"conf_tables", fuzzConfTables},
    {"level_data", fuzzLevelData},
    {"animation", fuzzAnimation},
    {"animation_cache", fuzzAnimationCache},
    {"http", fuzzHttp},
    {"scripted_input", fuzzScriptedInput},
    {"image", fuzzImage},
    {"replay_xml", fuzzReplayXml},
    {"replay_file", fuzzReplayFile},
    {"material", fuzzMaterial},
}};

}  // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

const FuzzTarget* findFuzzTarget(std::string_view name) {
    for (const FuzzTarget& t : kTargets) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

}  // namespace fuzz
