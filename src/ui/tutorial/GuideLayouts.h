#pragma once

namespace engine {
class Layouts;
}

// The layout names and fields of the guidance markers and the in-game hint screen.
void registerGuideComponents(engine::Layouts& layouts);
