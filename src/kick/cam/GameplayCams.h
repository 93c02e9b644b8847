#pragma once
#include <array>

#include "core/ACam.h"
#include "core/KickEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}
class KickSceneInit;

// The kick scene's nine gameplay cameras with their poses. They stand under one object on the goal line's
// centre, so a side camera's swing (its local position) is measured from the goal. The right-hand camera
// of each pair mirrors the left-hand one. Every camera is built switched off; the scene set-up enables
// the kick's one.
struct GameplayCams {
    std::array<engine::Ref<ACam>, 9> byType;  // indexed by CamType

    ACam* operator[](CamType type) const { return byType[static_cast<std::size_t>(type)].get(); }
    // Fills the builder's nine camera slots.
    void assignTo(KickSceneInit& scene) const;
};

// A camera's pose in the rig's frame and its vertical field of view.
struct GameplayCamPose {
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
    float fieldOfView;
};
GameplayCamPose gameplayCamPose(CamType type);

GameplayCams buildGameplayCams(engine::World& world);
