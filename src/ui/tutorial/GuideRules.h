#pragma once
#include "core/KickEnums.h"

struct K4RGlobalStatusVO;

// When the guidance after the tutorial shows, as plain rules over the career and the kick.
namespace guide_rules {

// The pointer towards training: during league matches 1 to 10, until the player has trained either foot,
// with energy left to train.
bool trainPointerDue(const K4RGlobalStatusVO& career, bool trainTutoShown, int energy);

struct InGameHints {
    bool passMarker = false;  // over the second team-mate
    bool hintScreen = false;
};

// What an early league kick shows: only in the first season's first three rounds, never in a replay.
// No career shows nothing. teamMates counts the kicker, who is the first of them.
InGameHints inGameHints(const K4RGlobalStatusVO* career, bool replay, KickGameMode mode, int level,
                        int teamMates);

}  // namespace guide_rules
