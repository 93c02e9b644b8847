#pragma once

class ObjectsInScene;
namespace engine {
class World;
}

// The goal and the ball of a shot scene, copied from their templates and linked into the scene's
// object list (goal, posts, ball).
void placeGoalAndBall(engine::World& world, ObjectsInScene& objects);
