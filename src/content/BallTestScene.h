#pragma once

class ObjectsInScene;
namespace engine {
class World;
}

inline constexpr const char* kBallTestScene = "BallTest";

// A developer scene for the ball: a kick scene's session, goal and ball, and a curled shot from a fixed
// spot into the goal, seen from behind the striker.
void buildBallTest(engine::World& world);
// What a shot needs of a kick scene: its session, the pitch, the goal and the ball, recorded in the
// scene's ObjectsInScene (returned).
ObjectsInScene* buildShotStage(engine::World& world);
