#pragma once
#include <span>
#include <vector>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// What the end-of-kick reactions share: slowing the body to a stop, and picking a numbered animation the
// other players of the kick do not already play.
namespace reactions {

// Grounded frames slow the body by slowDown until its speed squared is at most stopSqrSpd, then it stops.
// A body that never lands stops waiting after fieldai::LANDING_WAIT seconds.
engine::Routine settle(BaseAI& state, float slowDown, float stopSqrSpd);
// One of candidates, uniformly, among those not in used when any is left, else among all; it is added
// to used.
int pickUnused(std::span<const int> candidates, std::vector<int>& used);
// Installs WalkAwayAI towards the body's facing turned by a whole number of degrees in [-150, 150).
void walkAway(BaseAI& state);

}  // namespace reactions
