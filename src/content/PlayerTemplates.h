#pragma once
#include "content/BodyRig.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The templates the kick scene's set-up places players from.
inline constexpr const char* kPlayerTemplate = "prefabs/Player";
inline constexpr const char* kKeeperTemplate = "prefabs/Keeper";
inline constexpr const char* kPlayerModelTemplate = "prefabs/PlayerModel";
// The flat shadow a body gets when the graphics grade has no real-time shadows.
inline constexpr const char* kPlayerShadowTemplate = "prefabs/PlayerShadow";

// The batching of an in-game body: its parts merged into one and the body dressed for its kick when it
// starts (every in-game body has it, the keeper's included).
void batchBody(engine::GameObject* root);
// The playing field player: the player rig with its body, steering, animation driver, animator wrapper
// and ball sensor wired to the rig's parts, batched. It comes out active with no AI state; the scene
// set-up installs the first one with setAI.
engine::GameObject* buildFieldPlayer(engine::World& world, const BodyKit& kit = BodyKit::home());
// The playing keeper: the keeper rig with its body, steering, the keeper's animation driver, animator
// wrapper and ball sensor, batched. No AI state: the set-up installs the first one.
engine::GameObject* buildKeeperPlayer(engine::World& world);
// A wall player that never moves: the wall rig held in its stance, its body kinematic, batched, no body
// components.
engine::GameObject* buildStaticPlayerModel(engine::World& world);
// A menu screen's player figure (MenuFigure's template): the menu rig with its looks and random idles.
engine::GameObject* buildMenuPlayerModel(engine::World& world);
// The flat shadow of a body ("prefabs/PlayerShadow").
engine::GameObject* buildPlayerShadow(engine::World& world);
// The four above under their template paths.
void registerPlayerTemplates(engine::World& world);
