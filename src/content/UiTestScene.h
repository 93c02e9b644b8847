#pragma once

namespace engine {
class World;
}

inline constexpr const char* kUiTestScene = "UITest";

// Every widget of the interface toolkit on one screen (the layout "ui/dev/Widgets"), live: buttons,
// toggle, slider, text field and a scrolling list answer the mouse.
void buildUiTest(engine::World& world);
