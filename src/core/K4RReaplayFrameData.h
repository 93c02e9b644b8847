#pragma once
#include <memory_resource>
#include <optional>
#include <vector>

#include "core/K4RReplayObjectData.h"

// One recorded frame: the poses of everything that moves, the bodies in the order they were recorded.
struct K4RReaplayFrameData {
    std::optional<K4RReplayObjectData> ballData;
    std::optional<K4RReplayObjectData> keeperData;  // none in a kick without a keeper
    std::pmr::vector<K4RReplayObjectData> friendsData;
    std::pmr::vector<K4RReplayObjectData> enemeysData;
    std::pmr::vector<K4RReplayObjectData> wallsData;
    int frameInteval = 0;  // ms, at most 100

    K4RReaplayFrameData() = default;
    // The lists take their memory from there (the recording's own).
    explicit K4RReaplayFrameData(std::pmr::memory_resource* memory)
        : friendsData(memory), enemeysData(memory), wallsData(memory) {}
};
