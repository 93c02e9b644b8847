#pragma once

// The game's physics layers at start-up: their numbers, which of them collide, and the layer and ray
// lookups the game rules use. Run it once before any scene is built.
struct GamePhysics {
    // Names the layers, sets the collision matrix and serves PhysicsSeam from the engine. False, with
    // every unknown layer name logged, when a name the game uses has no layer.
    static bool setUp();
    // Back to the engine's defaults and a seam that knows nothing (for tests).
    static void tearDown();
};
