#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/K4RReplayData.h"
#include "replay/SimpleReplayData.h"

// What a replay file holds: its own name and the recording.
struct FullReplayData {
    std::optional<std::string> name;
    std::shared_ptr<K4RReplayData> data;
    std::optional<std::string> desc;
    std::optional<std::string> title;

    SimpleReplayData simpleData() const { return SimpleReplayData(name.value_or("")); }
};
