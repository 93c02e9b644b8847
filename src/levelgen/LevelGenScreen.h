#pragma once

// The screen size the formation grids are fitted to. The engine has no screen query yet, so this holds
// the reference landscape size until the game points it at the real screen; tests set it.
class LevelGenScreen {
public:
    static constexpr int REFERENCE_WIDTH = 1920;
    static constexpr int REFERENCE_HEIGHT = 1080;

    static int width() { return _width; }
    static int height() { return _height; }
    // A size that is not positive keeps the reference size: a grid must never divide by zero.
    static void setSize(int w, int h);
    static void reset() { setSize(REFERENCE_WIDTH, REFERENCE_HEIGHT); }

private:
    static inline int _width = REFERENCE_WIDTH;
    static inline int _height = REFERENCE_HEIGHT;
};
