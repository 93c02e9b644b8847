#include "engine/camera/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& size() {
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
    size() = {std::max(1, width), std::max(1, height)};
}
void Screen::reset() {
    size() = {};
}

}  // namespace engine
