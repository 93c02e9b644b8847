#pragma once
#include <optional>
#include <vector>

#include "core/K4RReplayObjectData.h"

// One recorded frame: the poses of everything that moves, the bodies in the order they were recorded.
struct K4RReaplayFrameData {
    std::optional<K4RReplayObjectData> ballData;
    std::optional<K4RReplayObjectData> keeperData;  // none in a kick without a keeper
    std::vector<K4RReplayObjectData> friendsData;
    std::vector<K4RReplayObjectData> enemeysData;
    std::vector<K4RReplayObjectData> wallsData;
    int frameInteval = 0;  // ms, at most 100
};
