#pragma once
#include <array>
#include <cstddef>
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
// A few animation numbers to choose from, kept in place.
class Choices {
public:
    static constexpr std::size_t kMax = 8;
    void add(int n) {
        if (_size < kMax) _n[_size++] = n;
    }
    std::span<const int> all() const { return {_n.data(), _size}; }

private:
    std::array<int, kMax> _n{};
    std::size_t _size = 0;
};

// One of candidates, uniformly, among those not in used when any is left, else among all; it is added
// to used.
int pickUnused(std::span<const int> candidates, std::vector<int>& used);
// Installs WalkAwayAI towards the body's facing turned by a whole number of degrees in [-150, 150).
void walkAway(BaseAI& state);

}  // namespace reactions
