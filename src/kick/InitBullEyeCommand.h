#pragma once
#include <optional>
#include <vector>

#include "core/KickLevelData.h"
#include "engine/math/Vector3.h"

// Hangs the coin-kick item's bull's-eye in a corner of the goal, on the side away from the keeper.
class InitBullEyeCommand {
public:
    // In front of its spot, towards the field.
    static constexpr float IN_FRONT = 0.15f;

    void excute(const KickLevelData& data);
    // Creates the bull's-eye from the scene's template 0.15 m in front of the position and keeps it in
    // ObjectsInScene; also the replay's, at the recorded position.
    static void createBullEye(engine::Vector3 position);

    // The three spots of a side, lowest first.
    static std::vector<engine::Vector3> spots(bool left);
    // The spot for a ball at ballPos with the keeper at keeperX (none without a keeper): the side away
    // from the keeper, or a seeded draw; only the top one for a free kick; one drawn from the same seed.
    static engine::Vector3 chooseSpot(engine::Vector3 ballPos, std::optional<float> keeperX, bool isFreeKick);
};
