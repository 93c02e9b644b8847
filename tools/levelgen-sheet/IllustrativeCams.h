#pragma once
#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

// Stand-ins for the gameplay cameras, to turn the ratios of a kick's level data into pitch positions
// for the sheet. The real camera poses are scene data; these are plausible poses run through the same
// ratio mappings the cameras use (side and forward: goal-line and near-edge corners; corner cameras:
// their own quadrilateral), so a layout shows roughly where it lands on the pitch.
class IllustrativeCams {
public:
    // A pitch position (x across, z towards the goal at z 40) of a ratio position (x -1..1, z 0..1).
    static engine::Vector3 ratioToPitch(CamType camType, ForwardCamType forwardCamType,
                                        engine::Vector3 ratio);
};
