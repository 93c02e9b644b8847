#pragma once
#include <string_view>

#include "FuzzTargets.h"

namespace fuzz {

// The bytes as text, unchanged.
inline std::string_view asText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Only errors reach stderr from here on: readers log each problem, and a fuzzer feeds little else
// (scripts/fuzz closes stderr for the readers' lines; crash reports still get through).
void quietLog();

// Aborts with the reason when a promise is broken.
void fuzzCheck(bool holds, std::string_view what);

// Makes `text` the asset at `path` (".xml" added) in a folder of this process's own, which becomes the
// asset root; for readers that load their text by asset path.
void writeFuzzAsset(std::string_view path, std::string_view text);

}  // namespace fuzz
