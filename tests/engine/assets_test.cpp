/*
 * Points the asset root at a temporary directory and checks how asset paths resolve to files, with
 * and without an extension, missing or leading outside the root. The root is process-wide, so the
 * fixture saves it before each test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("assets_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "conf");
        // The temporary stream closes at the end of the statement, so the eight bytes are on disk
        // before a test reads them.
        std::ofstream(dir_ / "conf/items.xml") << "<items/>";
        old_ = engine::Assets::root();
        engine::Assets::setRoot(dir_.string());
    }
    void TearDown() override {
        engine::Assets::setRoot(old_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string old_;
};

TEST_F(AssetsTest, LoadsByPathWithOrWithoutExtension) {
    EXPECT_EQ(engine::Assets::loadText("conf/items").value_or(""), "<items/>");
    EXPECT_EQ(engine::Assets::loadText("conf/items.xml").value_or(""), "<items/>");
    EXPECT_EQ(engine::Assets::loadBytes("conf/items")->size(), 8u);
}

TEST_F(AssetsTest, MissingOrEscapingPathIsNullAndLogsThePath) {
    std::string logged;
    // Keeps just the latest message. The lambda refers to a local string, so the old listener has
    // to return before the test ends.
    auto old = engine::Log::setListener([&](engine::LogLevel, std::string_view t) { logged = t; });
    EXPECT_FALSE(engine::Assets::loadText("conf/none"));
    EXPECT_NE(logged.find("conf/none"), std::string::npos);
    EXPECT_FALSE(engine::Assets::exists("../etc/passwd"));
    // Joining an absolute path to a std::filesystem root drops the root, so a leading slash is a
    // separate way out from the dots above.
    EXPECT_FALSE(engine::Assets::exists("/etc/passwd"));
    engine::Log::setListener(old);
}

}  // namespace
