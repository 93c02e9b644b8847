#pragma once
#include "levelgen/FormationGenerator.h"

// Tests shared by the formations in which the kicker is through on goal (chip shot, one-on-one and the
// one-on-ones with a pass), over the generator's ball cell and the players placed so far.

// An opponent cell clear of the team-mates, not too far from the play, apart from the other opponents,
// and leaving at most one opponent level with or behind the ball.
bool isSpaced(const PosGrid& c, const FormationGenerator& g);
// An opponent cell clear of the team-mates and not in front of one of them.
bool isSpacedWithPass(const PosGrid& c, const FormationGenerator& g);
// A cell for the i-th team-mate of a chip shot or a one-on-one.
bool isChipShotFriendCell(const PosGrid& c, int i, const FormationGenerator& g);
// On the flank away from the ball.
bool isFlankAwayFromBall(const PosGrid& c, const PosGrid& ball);
