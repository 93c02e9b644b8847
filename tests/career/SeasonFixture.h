#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TempDataFolder.h"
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

// A season-model test over the real tables: a fresh data folder, the engine's random source seeded, the
// quick-simulation pool, the match in progress and the runs as at the start of a run, the device clock
// fixed. Errors and warnings are collected.
class SeasonFixture : public TempDataFolder {
protected:
    static constexpr double kNow = 1.8e9;  // UTC seconds, early 2027

    void SetUp() override {
        TempDataFolder::SetUp();
        engine::Random::InitState(seed());
        resetRunState();
        platform::Clock::setFake(kNow);
        old_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::setListener(old_);
        resetRunState();
        TempDataFolder::TearDown();
    }

    virtual std::uint64_t seed() const { return 20240917; }

    static void resetRunState() {
        resetConfProxies();
        K4RQuickSim::reset();
        K4RLeagueMatch::remove();
        K4RKickCoinMatch::remove();
        K4RKickDartMatch::remove();
        K4RTraningMatch::remove();
        CareerTexts::reset();
    }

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
