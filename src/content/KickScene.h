#pragma once

namespace engine {
class World;
}

// One kick: its session and fixed objects, the pitch, the goal and the match ball, the nine gameplay
// cameras, the set-up that builds the kick from its level data when the scene starts, the referee, the
// player-distance status and the developer keys.
void buildKickScene(engine::World& world);
