/*
 * Sizes a grid's square cells once, at start, from the screen width.
 */
#include "ui/framework/AUtoSetCellSize.h"

#include "engine/camera/Screen.h"
#include "engine/ui/GridLayoutGroup.h"

float AUtoSetCellSize::cellSide(float width, float spacing, int columns) {
    // Three columns have four gaps: width 1080 and spacing 10 give (1080 - (40 + 20)) / 3 = 340.
    return (width - (spacing * static_cast<float>(columns + 1) + 20)) / static_cast<float>(columns);
}

void AUtoSetCellSize::start() {
    auto* grid = getComponent<engine::GridLayoutGroup>();
    if (!grid || colNum <= 0) return;
    float c = cellSide(static_cast<float>(engine::Screen::width()), grid->spacing().x, colNum);
    grid->setCellSize({c, c});
}
