/*
 * Gives a running test an empty asset root of its own and puts the earlier root back at the end of
 * the scope. Objects that overlap must end in reverse order, since each restores the root it
 * found.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"

// A temporary asset folder in place of assets/ while it lives.
class TempAssets {
public:
    TempAssets() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep parallel runs apart. There is no current test info
        // outside a running test, so construct this inside one.
        dir_ = std::filesystem::temp_directory_path() / ("k4r_assets_" + std::to_string(::getpid()) + "_" +
                                                         info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldRoot_ = engine::Assets::root();
        engine::Assets::setRoot(dir_.string());
    }
    ~TempAssets() {
        engine::Assets::setRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // `file` with its extension, under the folder ("lang/lang.xml").
    void write(const std::string& file, const std::string& bytes) const {
        const std::filesystem::path path = dir_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path dir_;
    std::string oldRoot_;
};
