#include "content/Scenes.h"

#include "content/AnimTest.h"
#include "content/PitchPreview.h"
#include "engine/core/World.h"

void registerScenes(engine::World& world) {
    world.registerScene("Empty", [](engine::World&) {});
    world.registerScene(kPitchPreviewScene, buildPitchPreview);
    world.registerScene(kAnimTestScene, buildAnimTest);
}
