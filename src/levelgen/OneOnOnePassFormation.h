#pragma once
#include <vector>

#include "levelgen/FormationGenerator.h"

// What the two one-on-one-with-pass formations share: defenders placed around the team-mate the
// kicker can pass to. Without a team-mate (none could be placed) the tests that need him drop out.
class OneOnOnePassFormation : public FormationGenerator {
protected:
    using FormationGenerator::FormationGenerator;

    // roleCount: how many of the roles (offside line, near the team-mate, near the ball, beyond the
    // team-mate) the formation uses, in that order.
    void placePassEnemeys(int enemeyNum, int roleCount);
};
