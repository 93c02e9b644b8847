#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The celebration and montage camera rigs ("prefabs/CeleCam", "prefabs/MontageCam"): the camera
// component on the rig, its camera on a child object.
engine::GameObject* buildCeleCamRig(engine::World& world);
engine::GameObject* buildMontageCamRig(engine::World& world);
