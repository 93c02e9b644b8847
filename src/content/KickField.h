#pragma once
#include <cstdint>

#include "core/KickLevelData.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}

inline constexpr const char* kKickFieldScene = "KickField";

// A developer kick for measuring the field AI: "KickScene" built from one fixed open-play kick with ten
// team-mates (the striker first) and ten opponents on their real states and a keeper, in the test league,
// every draw from one seed; the ball is struck towards the goal again every second, so the field keeps
// chasing, jumping and watching and the kick is never decided.
struct KickField {
    static constexpr std::uint64_t seed = 20180614;
    static constexpr float strikeEvery = 1.0f;  // s: less than the ball's flight to the goal
    static KickLevelData levelData();
    // The ball struck from spot as a shot leaves it, and the kick in free play after it.
    static void strike(engine::Vector3 spot);
};

// Strikes the ball from where it lay at the start, every KickField::strikeEvery seconds.
class KickFieldStriker : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    engine::Vector3 _spot{0.0f, 0.0f, 0.0f};
    float _next = 0;
};

void buildKickField(engine::World& world);
