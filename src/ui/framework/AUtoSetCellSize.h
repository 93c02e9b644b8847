#pragma once
#include "engine/core/Component.h"

// On a grid of cells: square cells that fill the screen's width in colNum columns, with a gap before,
// between and after them and 20 pixels of margin in all.
class AUtoSetCellSize : public engine::Component {
public:
    int colNum = 3;

    // The side of a cell on a screen width pixels wide.
    static float cellSide(float width, float spacing, int columns);

    void start() override;
};
