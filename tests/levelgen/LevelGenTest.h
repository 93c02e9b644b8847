#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"

// A level-generation test with the engine's random source seeded. Warnings and errors are collected.
class LevelGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(1234);
        oldListener_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Debug) logged_.emplace_back(text);
        });
    }
    void TearDown() override { engine::Log::setListener(oldListener_); }

    int countLogged(std::string_view text) const {
        int n = 0;
        for (const std::string& line : logged_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    // A first-season career in a league of difficulty 1 ("10000_3"), at that league round.
    static K4RGlobalStatusVO& startCareer(int season, int round, const std::string& league = "10000_3") {
        K4RGlobalStatusVO record;
        record.leagueIndex = league;
        record.myClub = 40;
        record.season = season;
        record.round = round;
        K4RGlobalCookie::setCurrentLeagueData(record);
        return *K4RGlobalCookie::currentLeagueData();
    }

    static void resetRuns() {
        K4RKickCoinMatch::remove();
        K4RKickDartMatch::remove();
        K4RTraningMatch::remove();
    }

    // The training group the difficulty reads: that many groups of levels completed in the career (one
    // is made when there is none).
    static void setTrainingGroup(int group) {
        if (!K4RGlobalCookie::currentLeagueData()) K4RGlobalCookie::setCurrentLeagueData(K4RGlobalStatusVO{});
        K4RGlobalCookie::currentLeagueData()->traningList.assign(
            static_cast<std::size_t>(group * K4RTrainingManager::LEVELS_PER_GROUP), 1);
    }

    // A league match in progress against another club of the career's league.
    static K4RLeagueMatch& startLeagueMatch(int totalChances, int totalRounds = 0) {
        K4RAgainstVO fixture;
        fixture.team1 = 40;
        fixture.team2 = 41;
        fixture.leagueIndex = "10000_3";
        K4RLeagueMatch& match = K4RLeagueMatch::create(fixture, {}, totalRounds);
        match.winData.totalChances = totalChances;
        return match;
    }

    std::vector<std::string> logged_;

private:
    engine::Log::Listener oldListener_;
};
