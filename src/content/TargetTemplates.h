#pragma once

namespace engine {
class World;
}

// The mini-game targets: the upright dartboards, the flat one for drop shots, the coin set and the
// career bull's-eye, with their hit effects.
inline constexpr const char* kDart1Template = "prefabs/Dart1";
inline constexpr const char* kDart2Template = "prefabs/Dart2";
inline constexpr const char* kDart3Template = "prefabs/Dart3";
inline constexpr const char* kDoorCoinsTemplate = "prefabs/DoorCoins";
inline constexpr const char* kBullEyeTemplate = "prefabs/BullEye";
inline constexpr const char* kBullEyeHitTemplate = "prefabs/BullEyeHit";
inline constexpr const char* kBullEyeHitLowTemplate = "prefabs/BullEyeHitLow";
// A hit coin of the coin set bursts into loose coins (CoinBlastEffect); fewer on the lowest graphics grade.
inline constexpr const char* kCoinBlastTemplate = "prefabs/CoinBlast";
inline constexpr const char* kCoinBlastLowTemplate = "prefabs/CoinBlastLow";

// The burst's coins: thin gold discs of the default mass (the burst's kicks are sized for it) that touch only
// the ground, so they never meet the ball or a body.
struct CoinBlastLook {
    static constexpr int COINS = 10;
    static constexpr int COINS_LOW = 5;
    static constexpr float RADIUS = 0.1f;
    static constexpr float THICKNESS = 0.02f;
    static constexpr float EDGE = 0.03f;   // the radius of the balls a coin's collider is made of
    static constexpr float MAX_SPIN = 15;  // rad/s
    static constexpr float SPIN_DRAG = 2;
};

// A dartboard's rings: the 3-point ring ends at 0.35 m, the 2-point ring at 0.76 m, the board at 1.1 m.
struct DartRings {
    static constexpr float THREE = 0.35f;
    static constexpr float TWO = 0.76f;
    static constexpr float BOARD = 1.1f;
    static constexpr float UPRIGHT_CENTRE_HEIGHT = 1.25f;
};

void registerTargetTemplates(engine::World& world);
