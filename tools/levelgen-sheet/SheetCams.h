#pragma once
#include <memory>

#include "core/KickLevelData.h"
#include "engine/math/Vector3.h"
#include "kick/cam/GameplayCams.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class ACam;

// The kick scene's nine gameplay cameras, headless, to turn the ratios of a kick's level data into pitch
// positions for the sheet as the kick scene would: the kick's camera is measured for the kick (a side
// camera's seeded swing, the forward camera's side) and places the ball itself.
class SheetCams {
public:
    SheetCams();
    ~SheetCams();
    SheetCams(const SheetCams&) = delete;
    SheetCams& operator=(const SheetCams&) = delete;

    // Measures the kick's camera for it; the positions below are for this kick until the next.
    void frame(const KickLevelData& kick);
    // A pitch position (x across, z towards the goal at z 40) of a ratio position (x -1..1, z 0..1).
    engine::Vector3 ratioToPitch(engine::Vector3 ratio) const;
    // Where the camera puts the ball of the kick (on the ground).
    engine::Vector3 ballOnPitch() const { return ball_; }

private:
    std::unique_ptr<engine::World> world_;
    GameplayCams cams_;
    engine::GameObject* ballObject_ = nullptr;
    ACam* cam_ = nullptr;
    engine::Vector3 ball_{0, 0, 0};
};
