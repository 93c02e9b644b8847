/*
 * Decides from plain values whether a piece of guidance is due, without touching scenes or global
 * state, so the callers gather the inputs and act on the answer.
 */
#include "ui/tutorial/GuideRules.h"

#include "career/K4RGlobalStatusVO.h"

namespace guide_rules {

bool trainPointerDue(const K4RGlobalStatusVO& career, bool trainTutoShown, int energy) {
    return career.lastTrainRound == 0 && career.playedTotalLeagueMatchs >= 1 &&
           career.playedTotalLeagueMatchs <= 10 && !trainTutoShown && career.skill.leftFootExpNew == 0 &&
           career.skill.rightFootExpNew == 0 && energy > 0;
}

InGameHints inGameHints(const K4RGlobalStatusVO* career, bool replay, KickGameMode mode, int level,
                        int teamMates) {
    InGameHints h;
    if (!career || career->season > 0 || career->round > 3 || replay || mode != KickGameMode::LEAGUE)
        return h;
    // The two hints exclude each other: at level 12, two team-mates give the marker and one gives
    // the hint screen.
    h.passMarker = level >= 3 && level <= 12 && teamMates >= 2;
    h.hintScreen = level == 12 && teamMates == 1;
    return h;
}

}  // namespace guide_rules
