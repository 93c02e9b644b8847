#pragma once

namespace engine {

// The size of the picture in pixels: the window's drawable size, or a fixed size
// headless (1920 x 1080 unless set). Game rules read it, so it is always defined.
class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    static int width();
    static int height();
    // Sizes below one pixel are taken as one.
    static void setSize(int width, int height);
    // Back to the headless default (for tests).
    static void reset();
};

}  // namespace engine
