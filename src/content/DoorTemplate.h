#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The goal: its object sits on the centre of the goal line, +z into the goal. Posts and bar tagged
// "door", four net parts tagged "net" with their cloths and the goal net, the trigger inside the goal,
// the pitch's edge behind and beside it, and the query volumes of the goal mouth and the posts.
inline constexpr const char* kDoorTemplate = "prefabs/Door";

engine::GameObject* buildDoor(engine::World& world);
