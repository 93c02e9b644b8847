/*
 * Gives a test its own empty asset folder and collects the error lines logged while it runs. SetUp
 * saves the current asset root and log listener before replacing them, and TearDown puts both
 * back, because they outlive the fixture. A test builds row text with teamRow and leagueRow,
 * stores it through write, lets the code under test load it, and can then ask logged whether an
 * expected error came up. The rows are bare elements, so the caller supplies whatever encloses
 * them.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "career/config/ConfProxies.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "services/LM.h"

// Configuration tables written into a temporary asset folder, with the tables reloaded from it and the
// log collected. Restores the real assets afterwards.
class TestAssets : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes that run side by side from deleting
        // each other's tables.
        dir_ = std::filesystem::temp_directory_path() /
               ("k4r_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldRoot_ = engine::Assets::root();
        engine::Assets::setRoot(dir_.string());
        oldListener_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        // The listener set in SetUp captures this, so it has to go before the fixture is
        // destroyed; a later error would otherwise be appended to a dead vector.
        engine::Log::setListener(oldListener_);
        engine::Assets::setRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }

    void write(const std::string& asset, const std::string& text) {
        // The asset name comes without its extension and may contain folders: "conf/a" becomes
        // conf/a.xml, with conf created first.
        const std::filesystem::path file = dir_ / (asset + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    bool logged(std::string_view text) const {
        for (const std::string& line : errors_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors_;

private:
    std::filesystem::path dir_;
    std::string oldRoot_;
    engine::Log::Listener oldListener_;
};

// One team row of the team table.
inline std::string teamRow(int id, float ability, const std::string& leagueIndex, int kit = 1, int kit2 = 2) {
    return "<Team><id>" + std::to_string(id) + "</id><name>T" + std::to_string(id) + "</name><nick>N" +
           std::to_string(id) + "</nick><star>5</star><ability>" + std::to_string(ability) +
           "</ability><kit>" + std::to_string(kit) + "</kit><kit2>" + std::to_string(kit2) +
           "</kit2><leagueIndex>" + leagueIndex + "</leagueIndex></Team>";
}

// One league row; up and down name the neighbours (its own index at the ends).
inline std::string leagueRow(const std::string& index, int teamNum, int difficulty, const std::string& up,
                             const std::string& down, int upNum, int downNum, int counterNum = 2) {
    // One team sits out each round of an odd league, so a meeting takes teamNum rounds instead of
    // teamNum - 1: with 2 meetings, 13 teams and 14 teams both need 26.
    const int rounds = teamNum % 2 == 1 ? teamNum * counterNum : counterNum * (teamNum - 1);
    return "<league><index>" + index + "</index><name>L" + index + "</name><upTeamNum>" +
           std::to_string(upNum) + "</upTeamNum><downTeamNum>" + std::to_string(downNum) +
           "</downTeamNum><teamNum>" + std::to_string(teamNum) + "</teamNum><downLeagueIndex>" + down +
           "</downLeagueIndex><upLeagueIndex>" + up + "</upLeagueIndex><totalRounds>" +
           std::to_string(rounds) + "</totalRounds><difficulty>" + std::to_string(difficulty) +
           "</difficulty><counterNum>" + std::to_string(counterNum) + "</counterNum></league>";
}
