#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "core/KickLevelData.h"
#include "engine/math/Vector3.h"

// The scripted kicks ("leveldata"): the tutorial, the first-run kick and a new career's opening kicks,
// by level number. Loaded on first use and kept for the run. The stored levels are handed out
// read-only: a kick works on its own copy, so nothing it changes reaches the next use of the level.
class LevelConfProxy {
public:
    static LevelConfProxy& instance();
    // Drops the table; the next use loads the asset again.
    static void reset();

    // Null when the table has no such level.
    const KickLevelData* getDataByLevel(int level) const;
    // Reloads the table from the asset.
    void setSource();
    int maxLevels() const { return maxLevels_; }

    // The first three "|"-separated decimals; a missing or unreadable part reads as 0 and clears ok.
    static engine::Vector3 stringToVec3(std::string_view text, bool* ok = nullptr);

private:
    LevelConfProxy() { setSource(); }
    static std::unique_ptr<LevelConfProxy>& slot();

    std::map<int, KickLevelData> dic_;
    int maxLevels_ = 0;
};
