#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"

// The assets as they are but for the files named (with their extensions, "ui/league/TableView.xml"): a
// temporary folder of links to the asset folder's entries stands in for it while this lives, so that a test
// finds what the game does when one asset is missing.
class AssetsWithout {
public:
    explicit AssetsWithout(std::vector<std::string> missing) : missing_(std::move(missing)) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("k4r_without_" + std::to_string(::getpid()) + "_" +
                                                         info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        oldRoot_ = engine::Assets::root();
        mirror(std::filesystem::absolute(oldRoot_), dir_, "");
        engine::Assets::setRoot(dir_.string());
    }
    ~AssetsWithout() {
        engine::Assets::setRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }
    AssetsWithout(const AssetsWithout&) = delete;
    AssetsWithout& operator=(const AssetsWithout&) = delete;

private:
    // Links every entry, but for the missing files; a folder that holds one is made and mirrored in turn.
    void mirror(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& rel) {
        std::filesystem::create_directories(to);
        for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(from)) {
            const std::string name = rel + e.path().filename().string();
            bool skip = false;
            bool holds = false;
            for (const std::string& m : missing_) {
                skip = skip || m == name;
                holds = holds || m.rfind(name + "/", 0) == 0;
            }
            if (skip) continue;
            if (holds)
                mirror(e.path(), to / e.path().filename(), name + "/");
            else
                std::filesystem::create_symlink(e.path(), to / e.path().filename());
        }
    }

    std::vector<std::string> missing_;
    std::filesystem::path dir_;
    std::string oldRoot_;
};
