/*
 * Pumps events, steps the world, reads the pixels and only then presents, so each call moves the
 * world on by one step.
 */
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

// Draws one frame and reads it back through a PNG file, the way the screenshot does.
inline std::shared_ptr<engine::Texture2D> captureFrame(engine::World& world, engine::Window& window,
                                                       engine::Renderer& renderer, const std::string& tag) {
    window.pumpEvents();
    world.step();
    // The process id keeps test programs running at the same time from sharing a file.
    std::string file =
        (std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()) + ".png")).string();
    // Comes before present, because the back buffer's contents are undefined after a swap.
    EXPECT_TRUE(renderer.readPixels()->savePng(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    // The 1 by 1 size is only a start; the loaded image brings its own.
    auto image = std::make_shared<engine::Texture2D>(1, 1);
    EXPECT_TRUE(image->loadImage(bytes));
    window.present();
    return image;
}
