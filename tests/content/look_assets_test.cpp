/*
 * Checks the look assets from two sides: that running the generator again gives the files kept in
 * the source tree, and that the game's own loader can open the paths the looks ask for. The first
 * test works on raw bytes in a temporary folder and never touches the loader. The second goes
 * through MaterialAssets and takes the kit numbers from the team configuration, so a new team's
 * kits are covered without editing the test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/Texture2D.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The committed looks are what the generator writes, byte for byte, and nothing it writes is missing.
TEST(LookAssets, GeneratorReproducesTheCommittedFiles) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // output.
    const fs::path dir = fs::temp_directory_path() / ("lookgen_" + std::to_string(::getpid()));
    // Leftovers under a reused process id would otherwise be compared and counted as fresh output.
    fs::remove_all(dir);
    const std::string cmd = std::string(K4R_BINARY_DIR) + "/tools/lookgen " + dir.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const fs::path committed = fs::path(K4R_SOURCE_DIR) / "assets";
    int files = 0;
    // The walk follows the generated tree, and each path relative to it names the committed
    // counterpart.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), dir);
        ASSERT_TRUE(fs::exists(committed / rel)) << rel << " is not committed";
        EXPECT_TRUE(readAll(entry.path()) == readAll(committed / rel)) << rel << " differs";
        ++files;
    }
    // Without a lower bound, a generator that wrote nothing would pass, since the loop above would
    // have nothing to compare.
    EXPECT_GT(files, 250);
    fs::remove_all(dir);
}

// What the looks load by path exists and reads: the kit of every team and every kit the clash rule can
// give, the training and keepers' kits, each shirt number, head and beard, every pitch shade.
TEST(LookAssets, EveryPathTheLooksAskForLoads) {
    // Emptied first so that an entry cached by an earlier test can't stand in for a file on disk.
    engine::MaterialAssets::clearCache();
    std::vector<std::string> kits = {"101", "102", "1001", "1002", "keeper"};
    for (int k = 1; k <= 30; ++k)
        kits.push_back(std::to_string(k));
    for (const K4RTeamVO* team : K4RTeamsConfigProxy::instance().getTeamList()) {
        kits.push_back(std::to_string(team->kit));
        kits.push_back(std::to_string(team->awayKit));
    }
    // Team kits may repeat numbers already listed, which only loads them again. Kit 101 asks for
    // "kits/Mats/101/body", then "/leg" and "/arm".
    for (const std::string& kit : kits) {
        for (const char* part : {"/body", "/leg", "/arm"}) {
            auto m = engine::MaterialAssets::load("kits/Mats/" + kit + part);
            ASSERT_TRUE(m && m->mainTexture()) << kit << part;
            EXPECT_EQ(m->shader, engine::ShaderKind::Character);
        }
    }
    for (int n = 2; n <= 21; ++n)
        EXPECT_TRUE(engine::MaterialAssets::texture("number/" + std::to_string(n))) << n;
    for (int s = 0; s <= 10; ++s)
        EXPECT_TRUE(engine::MaterialAssets::texture("head/" + std::to_string(s))) << s;
    for (int s = 1; s <= 13; ++s)
        EXPECT_TRUE(engine::MaterialAssets::texture("beard/" + std::to_string(s))) << s;
    for (int g = 1; g <= 4; ++g) {
        for (const char* kind : {"groundMat", "groundMatBig", "groundMatCele"})
            EXPECT_TRUE(engine::MaterialAssets::load(std::string("grounds/") + kind + std::to_string(g)))
                << kind << g;
    }
    for (const char* m : {"mats/ScanLineMat", "mats/PlayerBeardMat", "mats/PlayerNumberMat",
                          "mats/PlayerBodyMat", "mats/PlayerHeadMat", "mats/PlayerShoesMat", "mats/CrowdMat"})
        EXPECT_TRUE(engine::MaterialAssets::load(m)) << m;
    EXPECT_TRUE(engine::MaterialAssets::texture("crowd/goal"));
    engine::MaterialAssets::clearCache();
}

}  // namespace
