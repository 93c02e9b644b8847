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
    // Seconds of no input before a phone dims its screen; -1 (the default) leaves the system's
    // setting. A desktop window never dims, so it is only kept.
    static constexpr int kSystemSleepTimeout = -1;
    static int sleepTimeout();
    static void setSleepTimeout(int seconds);
    // Back to the headless default (for tests).
    static void reset();
};

}  // namespace engine
