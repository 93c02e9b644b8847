#pragma once

namespace engine {
class GameObject;
}

// How far across the pitch (in x) the side edge of a view at the given yaw runs while it comes e metres
// nearer than the near edge. At a yaw whose tangent is zero the edge runs straight down the pitch and
// does not run across at all.
float sideEdgeRun(float e, float yawDegrees);

// Half the height of the ball's mesh: how far its centre rests above the ground.
float halfBallHeight(const engine::GameObject& ballObject);
