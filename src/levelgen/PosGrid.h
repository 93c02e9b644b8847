#pragma once
#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

// One cell of a formation grid. Columns run left to right across the camera's view, rows from the goal
// line towards the camera; pos is the cell centre as ratios of the camera frame.
class PosGrid {
public:
    int numW = 0;
    int numH = 0;
    int index = 0;
    int x = 0;  // column
    int z = 0;  // row, 0 nearest the goal
    engine::Vector3 pos{0, 0, 0};
    engine::Vector3 worldPosLeft{0, 0, 0};
    bool haveWorldPosLeft = false;
    engine::Vector3 worldPosRight{0, 0, 0};
    bool haveWorldPosRight = false;

    // In the turned frame of a side-pass camera (kept once computed), else (column, 0, row).
    engine::Vector3 worldPos(CamType camType);
    // The cell frame turned by the side-pass camera's yaw; z grows towards the goal.
    engine::Vector3 ratioToPosForSide(engine::Vector3 p, bool isLeftCam) const;
};
