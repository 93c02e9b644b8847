#pragma once
#include "content/BodyRig.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The playing field player: the player rig with its body, steering, animation driver, animator wrapper
// and ball sensor wired to the rig's parts. It comes out active with no AI state; the scene set-up
// installs the first one with setAI.
engine::GameObject* buildFieldPlayer(engine::World& world, const BodyKit& kit = BodyKit::home());
// A wall player that never moves: the wall rig held in its stance, no body components.
engine::GameObject* buildStaticPlayerModel(engine::World& world);
