/*
 * Returns the current world's FrameReader picture or, without a world or reader, a newly made
 * screen-sized texture whose zeroed pixels are black.
 */
#include "engine/graphics/ScreenCapture.h"

#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::readScreen() {
    World* world = World::current();
    if (const FrameReader* reader = world ? world->system<FrameReader>() : nullptr)
        return reader->readFrame();
    auto black = std::make_shared<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGB24);
    black->name = "frame";
    return black;
}

}  // namespace engine
