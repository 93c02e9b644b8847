/*
 * Supplies helpers that reaction states call on themselves: a routine to await while the body
 * comes to rest, a draw that avoids numbers already taken, and a hand-over to walking. The caller
 * owns the used list, and sharing it between players is what keeps their picks apart.
 */
#include "ai/field/Reactions.h"

#include <algorithm>

#include "ai/field/FieldAI.h"
#include "ai/field/WalkAwayAI.h"
#include "core/APlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace reactions {

engine::Routine settle(BaseAI& state, float slowDown, float stopSqrSpd) {
    co_await engine::nextFrame();
    for (float waited = 0;; waited += engine::Time::deltaTime()) {
        // Tested on each pass, because the state may be replaced while the routine is suspended;
        // the body is then left to its successor.
        if (state.replaced() || !state.player || !state.myRig) co_return;
        bool grounded = state.player->grounded;
        if (!grounded && waited > fieldai::LANDING_WAIT) {
            engine::Log::warning(state.name() + ": never landed; reacting where he is");
            grounded = true;
        }
        if (grounded) state.myRig->setVelocity(state.myRig->velocity() * slowDown);
        if (grounded && state.myRig->velocity().sqrMagnitude() <= stopSqrSpd) {
            state.myRig->setVelocity(engine::Vector3::zero);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

int pickUnused(std::span<const int> candidates, std::vector<int>& used) {
    auto fresh = [&used](int c) { return std::find(used.begin(), used.end(), c) == used.end(); };
    const auto freshCount = static_cast<int>(std::count_if(candidates.begin(), candidates.end(), fresh));
    // The draw is over the fresh ones in their order, or over all when none is fresh.
    int pick = engine::Random::Range(0, freshCount > 0 ? freshCount : static_cast<int>(candidates.size()));
    int n = 0;
    for (int c : candidates) {
        // A used candidate fails the first test and does not count down pick. With candidates 1,
        // 2, 3 and 2 used, pick is 0 or 1; a 1 passes over candidate 1, skips 2 and takes 3.
        if ((freshCount == 0 || fresh(c)) && pick-- == 0) {
            n = c;
            break;
        }
    }
    // The number is recorded even when it repeats; an empty candidate list yields and records 0.
    used.push_back(n);
    return n;
}

void walkAway(BaseAI& state) {
    if (state.replaced() || !state.player) return;
    auto* walk = state.player->setAI<WalkAwayAI>();
    // The direction has to be in place before init is called below.
    walk->targetDir =
        fieldai::turned(state.myTrans->forward(), static_cast<float>(engine::Random::Range(-150, 150)));
    walk->init();
}

}  // namespace reactions
