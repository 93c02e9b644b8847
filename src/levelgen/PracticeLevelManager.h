#pragma once
#include <optional>

#include "core/KickLevelData.h"

// A random practice kick that no game mode plays; kept for trying the kick scene.
class PracticeLevelManager {
public:
    static KickLevelData* getData();
    static void reset() { data.reset(); }

private:
    static inline std::optional<KickLevelData> data;
};
