#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "career/K4RContractVO.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RMatchResult.h"
#include "content/PhoneServicesTemplate.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"
#include "platform/SettingsStore.h"

// The match road's screens over a real career in a fresh data folder, the game's scenes and layouts, and
// the ad stand-ins answering as the settings tell them.
class MatchRoadTest : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        startCareer(5);
        K4RContractVO contract;
        contract.salary = 100;
        contract.goalAward = 30;
        contract.assistAward = 10;
        contract.drawAwardPoints = 4;
        career().contract = contract;
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    }

    const std::string& scene() const { return world->activeScene(); }

    // The career's next league fixture as the match in progress, ended with that result.
    K4RLeagueMatch& endedMatch(int result, int goals, int assist) {
        LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
        K4RLeagueMatch& match = *K4RLeagueMatch::instance();
        match.setGoals(goals);
        match.setAssist(assist);
        K4RMatchResult forced = match.resultData();
        forced.result = result;
        match.forceResultData = forced;
        return match;
    }

    // The current slot as saved on disk.
    static K4RGlobalStatusVO saved() {
        std::optional<K4RGlobalStatusVO> record =
            K4RGlobalCookie::readSlot(K4RGlobalCookie::current_data_name()).record;
        EXPECT_TRUE(record.has_value());
        return record.value_or(K4RGlobalStatusVO{});
    }

    // The phone's ad networks, started and loaded.
    void startAds() {
        buildPhoneServices(*world);
        world->runFrames(3);
    }

    // How every ad network's rewarded video ends: "reward", "skip", "fail" or "none".
    static void rewardedAds(const std::string& outcome, bool fill = true) {
        platform::SettingsStore& store = platform::SettingsStore::shared();
        for (const char* network : {"admob", "mediation", "video"}) {
            const std::string key = std::string("ads.") + network + ".rewarded.";
            store.setString(key + "outcome", outcome);
            store.setInt(key + "fill", fill ? 1 : 0);
        }
    }
};
