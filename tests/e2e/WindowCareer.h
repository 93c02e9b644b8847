#pragma once
// What the window tests of the career's screens share: a data folder the game started in the window will
// read, filled beforehand in this process, and the check that a picture of the window was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "WindowRun.h"
#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

// The game's data folder under the environment the window run gives it, emptied, then holding what make
// writes there (a career); the stores are closed again so the game reads it from disk.
inline std::string windowDataFolder(const std::function<void()>& make) {
    const std::string env = testDataHome();  // "XDG_DATA_HOME=<dir> "
    const std::string home = env.substr(env.find('=') + 1, env.size() - env.find('=') - 2);
    std::string folder = home + "/striker-career";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    K4RGlobalCookie::reset();
    platform::SettingsStore::resetShared();
    platform::DataFolder::setRoot(folder);
    make();
    K4RGlobalCookie::reset();
    platform::SettingsStore::resetShared();
    return folder;
}

// The build's folder of kept window pictures, made if missing.
inline std::filesystem::path screenShotsFolder() {
    const std::filesystem::path dir = std::filesystem::path(K4R_BINARY_DIR) / "screen-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

// The hub's start-up gifts and hints already given; the player reviewed, the tutorial done.
inline void quietStart(K4RGlobalStatusVO& c) {
    c.givenFreeGems = c.freeRefillEnergy = c.shownTransferWindowHint = true;
    Cookie::setIsFirstKickDone(true);
    Cookie::setIsTutoDone(true);
    Cookie::setIsReviewd(true);
}

// That career, saved in the first slot, is the one the game resumes.
inline void rememberQuietCareer(K4RGlobalStatusVO& c) {
    quietStart(c);
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    K4RGlobalCookie::setLastUsedDataName("NEW_DATA1");
}

// A picture of the window of that width was drawn: not one flat colour.
inline void expectPictureDrawn(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.loadImage(bytes)) << file;
    ASSERT_EQ(image.width(), width);
    int differing = 0;
    const engine::Color32 corner = image.getPixel32(0, 0);
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8) {
            const engine::Color32 c = image.getPixel32(x, y);
            differing += c.r != corner.r || c.g != corner.g || c.b != corner.b;
        }
    EXPECT_GT(differing, 100) << file;
}
