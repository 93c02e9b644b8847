#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// A reader of outside input behind one entry that takes raw bytes. libFuzzer drives each entry in the
// fuzz build; the corpus replay runs every saved input through the same entries in every build.
struct FuzzTarget {
    std::string_view name;  // also its folder under fuzz/corpus/
    void (*run)(Bytes bytes);
};

std::span<const FuzzTarget> fuzzTargets();
// Null for a name no target has.
const FuzzTarget* findFuzzTarget(std::string_view name);

// Each entry aborts (as a crash would) when a reader breaks a promise of its own, such as a record that
// does not come back the same through a save.
void fuzzSlot(Bytes bytes);
void fuzzHistory(Bytes bytes);
void fuzzConfXml(Bytes bytes);
void fuzzConfTables(Bytes bytes);
void fuzzLevelData(Bytes bytes);
void fuzzAnimation(Bytes bytes);
void fuzzAnimationCache(Bytes bytes);
void fuzzHttp(Bytes bytes);
void fuzzScriptedInput(Bytes bytes);
void fuzzImage(Bytes bytes);
void fuzzReplayXml(Bytes bytes);
void fuzzReplayFile(Bytes bytes);
void fuzzMaterial(Bytes bytes);

}  // namespace fuzz
