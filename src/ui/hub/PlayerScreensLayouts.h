#pragma once

namespace engine {
class Layouts;
}

// The components of the player page, the customisation screen and the menus' player figures.
void registerPlayerScreens(engine::Layouts& layouts);
