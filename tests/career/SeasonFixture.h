#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TempDataFolder.h"
#include "TestAssets.h"
#include "career/CareerTexts.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RQuickSim.h"
#include "career/K4RSideModeRuns.h"
#include "career/config/ConfProxies.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "platform/Clock.h"

// The device clock's time in season tests: UTC seconds, early 2027.
inline constexpr double kTestNow = 1.8e9;

// A season-model test over the real tables: a fresh data folder, the engine's random source seeded, the
// device clock fixed. Errors and warnings are collected.
class SeasonFixture : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        engine::Random::InitState(seed());
        platform::Clock::setFake(kTestNow);
        old_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override { engine::Log::setListener(old_); }

    virtual std::uint64_t seed() const { return 20240917; }

    K4RGlobalStatusVO& career() { return *K4RGlobalCookie::currentLeagueData(); }
    K4RGlobalSim& sim() { return K4RGlobalSim::instance(); }

    // A new career in slot 0 with that club (nation: the club's).
    K4RGlobalStatusVO& startCareer(int club, int nation = 10000) {
        sim().init(club, nation, "Tester", 0);
        return career();
    }

    bool logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;

private:
    engine::Log::Listener old_;
};

// A season-model test over tables of its own (written with TestAssets::write), with a fresh data folder;
// the engine's random source is seeded and the device clock fixed.
class SmallTables : public TestAssets {
protected:
    void SetUp() override {
        TestAssets::SetUp();
        platform::DataFolder::setRoot(data_.path());
        engine::Random::InitState(77);
        platform::Clock::setFake(kTestNow);
    }

    // Makes the record the current career, saved in slot 0.
    K4RGlobalStatusVO& saveCareer(const K4RGlobalStatusVO& record) {
        K4RGlobalCookie::createLeagueData(record, "NEW_DATA1");
        return *K4RGlobalCookie::currentLeagueData();
    }

    platform::test::TempDir data_;
};
