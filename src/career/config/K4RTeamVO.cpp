/*
 * Computes team values that the table row does not hold: a random strength, a skin flag for
 * certain team ids and the star points. The random strength is stored in the team after the first
 * draw. needStarPoints() computes its result at each call from the team's league row and from
 * abilityOrder, which the team table sets once it has sorted the league groups.
 */
#include "career/config/K4RTeamVO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "career/config/K4RLeagueConfProxy.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace {

// Halves go to the even neighbour (the default rounding mode, which the game never changes).
int roundHalfEven(float value) {
    // So 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float K4RTeamVO::getRandomAbility(const RandomRange& randomRange) const {
    // A negative value means not drawn yet. The first call's source decides the number, and later
    // calls ignore their argument.
    if (randomAbility < 0) randomAbility = ability + randomRange(0, 10);
    return randomAbility;
}

float K4RTeamVO::getRandomAbility() const {
    return getRandomAbility([](float lo, float hi) { return engine::Random::Range(lo, hi); });
}

bool K4RTeamVO::isDrakSkin() const {
    return teamID == 10037 || teamID == 10038 || teamID == 10040 || teamID == 10048;
}

int K4RTeamVO::needStarPoints() const {
    if (isNationalTeam()) return 0;
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(orgLeagueIndex);
    if (!league) {
        engine::Log::error("team " + std::to_string(teamID) + " has no league " + orgLeagueIndex);
        return 0;
    }
    // Place in the league as 0 for rank 1 up to 1 for the last rank; a league of one team would
    // otherwise divide by zero.
    const float x = league->teamNum > 1
                        ? static_cast<float>(abilityOrder - 1) / static_cast<float>(league->teamNum - 1)
                        : 0;
    switch (league->difficulty) {
        case 3:
            // Below 90 the rank decides: of 20 teams, rank 1 needs 5000, rank 2 needs 4868 (5000 -
            // 2500 / 19) and rank 20 needs 2500.
            return ability >= 90 ? 5500 : roundHalfEven(lerp(5000, 2500, x));
        case 2:
            return roundHalfEven(lerp(2480, 400, x));
        default:
            // The last four ranks need no points. Of 20 teams, rank 1 needs 380, rank 16 needs 80
            // (380 * 4 / 19) and ranks 17 to 20 need 0.
            return std::int64_t{abilityOrder} + 3 < league->teamNum ? roundHalfEven(lerp(380, 0, x)) : 0;
    }
}
