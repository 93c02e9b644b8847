/*
 * Keeps one picture size and sleep timeout for the whole process, behind static accessors.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    int sleepTimeout = Screen::kSystemSleepTimeout;
};

ScreenSize& size() {
    // Built on first use, so even callers running during static initialisation find the defaults.
    static ScreenSize s;
    return s;
}

}  // namespace

int Screen::width() {
    return size().width;
}
int Screen::height() {
    return size().height;
}
void Screen::setSize(int width, int height) {
    size().width = std::max(1, width);
    size().height = std::max(1, height);
}
int Screen::sleepTimeout() {
    return size().sleepTimeout;
}
void Screen::setSleepTimeout(int seconds) {
    size().sleepTimeout = seconds;
}
void Screen::reset() {
    // Restores the sleep timeout too, not just the size.
    size() = {};
}

}  // namespace engine
