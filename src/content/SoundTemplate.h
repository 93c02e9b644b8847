#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The long-lived sound object: the sound manager with every clip slot filled from assets/sounds/, the
// ball's repeated contact sounds paced, and the sound switch from the preference.
inline constexpr const char* kSoundManagerTemplate = "prefabs/SoundManager";

engine::GameObject* buildSoundManager(engine::World& world);
