#pragma once

namespace engine {
class World;
}

inline constexpr const char* kScreensTestScene = "ScreensTest";

// Every layout of the screen framework in turn, two seconds each, live and with a demo career in memory:
// the message box, the toast, the input blocker, the fade mask, both loading screens, the waiting panel,
// the top bar, the star points pop-up and the star points bar. A caption names the layout shown.
void buildScreensTest(engine::World& world);
