#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

inline constexpr const char* kAnimTestScene = "AnimTest";

// A developer view of the bodies: a row of field players, a wall player and a keeper on the grass, each
// stepping through the states of its controller, seen from in front.
void buildAnimTest(engine::World& world);

// Where the row stands and what each body first shows (then it goes through every state in turn).
struct AnimTestSlot {
    enum class Kind { Home, Away, Keeper, Wall };
    Kind kind;
    float x;
    std::vector<std::string> firstStates;
};
const std::vector<AnimTestSlot>& animTestRow();
