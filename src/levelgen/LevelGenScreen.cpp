/*
 * Stores the grid size as a pair: one bad side replaces both, so 0x900 becomes 1920x1080.
 */
#include "levelgen/LevelGenScreen.h"

#include <string>

#include "engine/core/Log.h"

void LevelGenScreen::setSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        engine::Log::warning("level screen size " + std::to_string(w) + "x" + std::to_string(h) + " ignored");
        w = REFERENCE_WIDTH;
        h = REFERENCE_HEIGHT;
    }
    _width = w;
    _height = h;
}
