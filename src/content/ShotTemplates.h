#pragma once

namespace engine {
class World;
}

// The templates of the player's shot: the drag input and its aids, the alternate arrow input, the
// touch-ball panel with its close-up camera and magnified ball, the shot effect, and the tutorial marks.
void registerShotTemplates(engine::World& world);

// What the templates fix about the close-up of the touch-ball panel.
struct TouchBallPanelLook {
    static constexpr float camHeight = 0.22f;  // m above the grass
    static constexpr float fieldOfView = 45;   // degrees, vertical
    static constexpr float bigBallRadius = 0.09f;
};
