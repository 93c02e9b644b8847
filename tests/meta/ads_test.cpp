/*
 * Runs three ad networks side by side in one world, first through their managers and then through
 * the commands that choose between them. Settings in the store script each network: whether a load
 * finds an ad and how a rewarded video ends. The tests then let game time pass at ten times the
 * normal speed to reach closes, reloads and retries. For the commands, random draws come from a
 * fixed list, and the network that served a request is recognised by its loaded ad being gone. A
 * fill setting must be in place before the load it is meant to affect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "meta/ADManager.h"
#include "meta/ISManager.h"
#include "meta/ShowAdCommands.h"
#include "meta/UAManager.h"
#include "platform/AdNetwork.h"

namespace {

using Kind = platform::AdNetwork::Kind;

// SetUp does not start the networks, so a test can first set fills, remote keys or developer mode
// and have the very first load obey them.
class Ads : public MetaTest {
protected:
    // The three networks on one long-lived object, started and loaded.
    void startNetworks() {
        engine::GameObject* go = world.createObject("Ads");
        first = go->addComponent<ADManager>();
        mediation = go->addComponent<ISManager>();
        video = go->addComponent<UAManager>();
        // These frames let the components start and their first loads end, so tests can rely on
        // the loaded state, or on the first failure, right after this call.
        world.runFrames(3);
    }
    void set(const char* network, Kind kind, const char* what, const std::string& value) {
        // "fill" is stored as a number and the rest as text, so its value must be digits or
        // std::stoi throws. "0" makes loads fail and "1" lets them succeed.
        const std::string key = platform::AdNetwork::settingKey(network, kind, what);
        if (std::string(what) == "fill")
            store().setInt(key, std::stoi(value));
        else
            store().setString(key, value);
    }
    // Watches an interstitial of the first network to its close.
    void watchFirstInterstitial() {
        // A failed assertion only leaves this helper, not the test that called it.
        ASSERT_TRUE(first->isFullADLoaded());
        first->showFullAD();
        runFor(0.5);  // closed, and the next one loads a second later
    }

    ADManager* first = nullptr;
    ISManager* mediation = nullptr;
    UAManager* video = nullptr;
};

// The switch hides the first network's ads at its manager while the network underneath keeps its
// loaded video. That is why turning it back on makes the video available at once, with no wait for
// a load.
TEST_F(Ads, TheRemoteSwitchTurnsOnlyTheFirstNetworkOff) {
    remote({{"enableAdmobAndroid", "0"}});
    startNetworks();
    EXPECT_FALSE(first->isFullADLoaded());
    EXPECT_FALSE(first->isRewardADLoaded());
    EXPECT_TRUE(first->network().isLoaded(Kind::Rewarded));
    EXPECT_TRUE(mediation->isRewardADLoaded());
    EXPECT_TRUE(video->isRewardADLoaded());
    remote({{"enableAdmobAndroid", "1"}});
    EXPECT_TRUE(first->isRewardADLoaded());
}

TEST_F(Ads, TheFirstNetworkKeepsItsCapAndIntervalPerRun) {
    startNetworks();
    EXPECT_EQ(first->maxShownFullAdsNum(), 3);
    EXPECT_EQ(first->fullAdInterval(), 60);
    // Each round takes 0.5 seconds for the ad and 60 more for the wait, just past the interval.
    // After the third, the network has an ad ready again, so only the cap can be holding it back.
    for (int i = 0; i < 3; ++i) {
        watchFirstInterstitial();
        EXPECT_FALSE(first->isFullADLoaded()) << "within the interval";
        runFor(60);
    }
    EXPECT_EQ(first->shownFullAdsNum, 3);
    EXPECT_TRUE(first->network().isLoaded(Kind::Interstitial));
    EXPECT_FALSE(first->isFullADLoaded()) << "three a run";

    // An interval of 30 does not shorten the 60, and a cap of -2 is read as 0, which blocks
    // rewarded ads. Raising the interstitial cap to 5 frees the loaded ad at once, as only three
    // were shown.
    remote({{"admobFullAdInterval", "30"},
            {"admobAwardAdsMaxShownNum", "-2"},
            {"admobFullAdsMaxShownNum", "5"}});
    EXPECT_EQ(first->fullAdInterval(), 60);
    EXPECT_EQ(first->maxShownAwardAdsNum(), 0);
    EXPECT_FALSE(first->isRewardADLoaded());
    EXPECT_TRUE(first->isFullADLoaded());
}

TEST_F(Ads, FirstNetworkLoadFailuresRetryAfterGrowingWaits) {
    set(ADManager::NETWORK, Kind::Interstitial, "fill", "0");
    startNetworks();
    // Despite its name this is a count of failed loads, already 1 after the failure at start. The
    // wait after failure n is 100 * n * n seconds: 100, 400, then 900.
    EXPECT_EQ(first->reloadFullAdTime, 1);
    for (int n = 1; n <= 3; ++n) {
        const double took = timeUntil([&] { return first->reloadFullAdTime == n + 1; });
        EXPECT_NEAR(took, 100.0 * n * n, 0.5) << "the retry after failure " << n;
    }
    // Once an interstitial loads and is watched, the count starts again.
    set(ADManager::NETWORK, Kind::Interstitial, "fill", "1");
    // The loop leaves the count at 4, so the next try is due after 1600 seconds, still inside the
    // 3000 that timeUntil allows.
    EXPECT_GT(timeUntil([&] { return first->network().isLoaded(Kind::Interstitial); }), 0);
    runFor(60);
    watchFirstInterstitial();
    EXPECT_EQ(first->reloadFullAdTime, 0);
}

TEST_F(Ads, MediationLoadFailuresRetryUpToTwoMinutesApart) {
    set(ISManager::NETWORK, Kind::Interstitial, "fill", "0");
    startNetworks();
    // The waits go 3, 13, 23 and so on by tens up to 113; the next would be 123 and is held at
    // 120. Fourteen rounds reach that ceiling twice.
    for (int n = 0; n < 14; ++n) {
        ASSERT_EQ(mediation->loadFailNum, n + 1);
        const double took = timeUntil([&] { return mediation->loadFailNum == n + 2; });
        EXPECT_NEAR(took, std::min(120, 10 * n + 3), 0.5) << "after " << n + 1 << " failures";
    }
    set(ISManager::NETWORK, Kind::Interstitial, "fill", "1");
    EXPECT_GT(timeUntil([&] { return mediation->isFullADLoaded(); }), 0);
    // For this network a successful load alone clears the count; nothing has to be shown first.
    EXPECT_EQ(mediation->loadFailNum, 0);
}

TEST_F(Ads, EachNetworkCallsBackAsItsRulesSay) {
    startNetworks();
    struct Case {
        const char* network;
        const char* outcome;
        std::vector<std::string> heard;
    };
    // All cases run in one world, one after the other, so each must leave its network able to load
    // again for the next. The order inside `heard` counts too: the reward comes before the second
    // call.
    const std::vector<Case> cases = {
        {ADManager::NETWORK, "reward", {"reward", "skipOrFail"}},  // the first network calls both
        {ADManager::NETWORK, "skip", {"skipOrFail"}},
        {ADManager::NETWORK, "none", {}},
        {UAManager::NETWORK, "reward", {"reward"}},
        {UAManager::NETWORK, "skip", {"skipOrFail"}},
        {UAManager::NETWORK, "fail", {"skipOrFail"}},
        {ISManager::NETWORK, "reward", {"reward"}},
        {ISManager::NETWORK, "skip", {}},  // the mediation network reports no skip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " " + c.outcome);
        set(c.network, Kind::Rewarded, "outcome", c.outcome);
        // The callbacks hold references to this list, which dies at the end of the pass, so they
        // have to arrive within the half second run below.
        std::vector<std::string> heard;
        auto reward = [&heard] { heard.push_back("reward"); };
        auto skip = [&heard] { heard.push_back("skipOrFail"); };
        runFor(61);  // past the first network's interval, and reloaded
        if (std::string(c.network) == ADManager::NETWORK) {
            ASSERT_TRUE(first->isRewardADLoaded());
            first->showRewardAD(reward, skip);
        } else if (std::string(c.network) == UAManager::NETWORK) {
            ASSERT_TRUE(video->isRewardADLoaded());
            video->showRewardAD(reward, skip);
        } else {
            ASSERT_TRUE(mediation->isRewardADLoaded());
            mediation->showRewardAD(reward, skip);
        }
        EXPECT_TRUE(heard.empty()) << "nothing inside the call";
        runFor(0.5);
        EXPECT_EQ(heard, c.heard);
        // A "none" leaves the first network's video used up: it comes back no more this run.
        if (std::string(c.outcome) == "none") first->network().load(Kind::Rewarded);
    }
}

// Developer mode is set before the networks start. Videos then count as loaded even with a fill of
// 0, and both rewards are paid inside the call, as no frame runs before the count is compared.
TEST_F(Ads, ADevelopmentRunPaysRewardsAtOnce) {
    world.setDeveloperMode(true);
    set(ADManager::NETWORK, Kind::Rewarded, "fill", "0");
    set(UAManager::NETWORK, Kind::Rewarded, "fill", "0");
    startNetworks();
    EXPECT_TRUE(first->isRewardADLoaded());
    EXPECT_TRUE(first->isFullADLoaded());
    EXPECT_TRUE(video->isRewardADLoaded());
    int paid = 0;
    first->showRewardAD([&paid] { ++paid; }, {});
    video->showRewardAD([&paid] { ++paid; }, {});
    EXPECT_EQ(paid, 2);
}

// The commands on the three networks, with the random draws given by the test.
class AdCommands : public Ads {
protected:
    // The networks start here with their normal fill, so a test that needs an empty one has to
    // drain it.
    void SetUp() override {
        Ads::SetUp();
        startNetworks();
    }
    AdDraw draws(std::vector<float> values) {
        // The list is shared, so copies of the returned function go on drawing from the same
        // values. An empty list therefore states that the request must not draw at all; one draw
        // too many fails the test and yields 0.5 so that it can go on.
        auto shared = std::make_shared<std::vector<float>>(std::move(values));
        return [shared] {
            EXPECT_FALSE(shared->empty()) << "more draws than expected";
            if (shared->empty()) return 0.5f;
            const float v = shared->front();
            shared->erase(shared->begin());
            return v;
        };
    }
    // Which network's rewarded video the request used up: "first", "video", "mediation" or "".
    // The networks whose loaded ad of that kind `request` used up.
    std::string usedBy(Kind kind, const std::function<void()>& request) {
        // Both arrays keep the same order, since the index ties a network to its name. If one
        // request used up two ads, both names would be joined, as in "firstvideo", and match no
        // expected value.
        platform::AdNetwork* nets[] = {&first->network(), &video->network(), &mediation->network()};
        const char* names[] = {"first", "video", "mediation"};
        bool before[3];
        for (int i = 0; i < 3; ++i)
            before[i] = nets[i]->isLoaded(kind);
        request();
        std::string by;
        for (int i = 0; i < 3; ++i)
            if (before[i] && !nets[i]->isLoaded(kind)) by += names[i];
        return by;
    }
    std::string rewardedBy(AD_SHOW_ENUM type, std::vector<float> values) {
        bool paid = false;
        std::string by = usedBy(Kind::Rewarded, [&] {
            ShowAwardAdCommand(draws(std::move(values))).excute([&paid] { paid = true; }, {}, type);
        });
        // The reward arrives during this wait, so `paid` must still be alive here. It has to be
        // true exactly when some network gave up an ad.
        runFor(61);  // paid, reloaded and past the interval
        EXPECT_EQ(paid, !by.empty());
        return by;
    }

    void noRewarded(const char* network) { set(network, Kind::Rewarded, "fill", "0"); }
    void drain(const char* network) {
        // Fill goes to 0 before the loaded video is shown, otherwise the reload would fill the
        // network again. Showing it on the network itself goes around the manager's cap and
        // interval.
        noRewarded(network);
        platform::AdNetwork& net = std::string(network) == ADManager::NETWORK   ? first->network()
                                   : std::string(network) == UAManager::NETWORK ? video->network()
                                                                                : mediation->network();
        net.show(Kind::Rewarded);
        runFor(0.5);
    }
};

TEST_F(AdCommands, RewardedRequestsFollowTheirChoiceAndTheRatios) {
    remote({{"admobAwardAdRatio", "100"}, {"uaAwardRatio", "30"}});
    // Ratios are percentages compared with draws from 0 to 1. With 30, a draw of 0.3 still picks
    // the video network and 0.31 the mediation. ADMOB_FIRST and NONE get no values because they do
    // not draw.
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::RANDOM, {0.99f}), "first");
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::KOVAX_CB_ONLY, {0.3f}), "video");  // at most the ratio
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::KOVAX_CB_ONLY, {0.31f}), "mediation");
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::ADMOB_FIRST, {}), "first");
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::KOVAX_CB_FIRST, {0.9f}), "mediation");
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::NONE, {}), "");
    // This replaces both keys, so the video ratio falls back to 0.5. With a ratio of 0 the first
    // network is passed over even on a draw of 0.0.
    remote({{"admobAwardAdRatio", "0"}});
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::RANDOM, {0.0f, 0.5f}), "video");  // the pair first; q absent: 0.5
}

TEST_F(AdCommands, RequestsFallBackOrStopWhenNetworksAreEmpty) {
    drain(UAManager::NETWORK);
    drain(ISManager::NETWORK);
    // With both others empty there is nothing to choose between, so no draw is made. The FIRST
    // form falls back to the first network, while the ONLY form gives up.
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::KOVAX_CB_FIRST, {}), "first");
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::KOVAX_CB_ONLY, {}), "");
    set(UAManager::NETWORK, Kind::Rewarded, "fill", "1");
    runFor(31);  // the video network fills itself again
    // A cap of 0 closes the first network to rewarded requests although its video stays loaded,
    // and ADMOB_ONLY does not turn to the refilled video network.
    remote({{"admobAwardAdsMaxShownNum", "0"}});
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::ADMOB_ONLY, {}), "") << "over its cap, even with others ready";
    drain(UAManager::NETWORK);
    EXPECT_EQ(rewardedBy(AD_SHOW_ENUM::RANDOM, {0.2f}), "") << "no network has one";
}

TEST_F(AdCommands, InterstitialsReportWhetherOneWasShown) {
    // The first draw decides between the first network and the other two, the second between video
    // and mediation. Both limits are 0.5 and include it, so 0.5 and 0.51 fall on different sides.
    auto shownBy = [&](std::vector<float> values) {
        bool shown = false;
        std::string by =
            usedBy(Kind::Interstitial, [&] { shown = ShowFullAdCommand(draws(std::move(values))).excute(); });
        EXPECT_EQ(shown, !by.empty());
        runFor(61);
        return by;
    };
    EXPECT_EQ(shownBy({0.5f}), "first");  // ratio absent: 0.5, at most it goes first
    EXPECT_EQ(shownBy({0.51f, 0.5f}), "video");
    EXPECT_EQ(shownBy({0.51f, 0.51f}), "mediation");
    store().setInt("noAds", 1);
    // The empty list shows that the noAds setting ends the request before any draw, with false as
    // its answer.
    EXPECT_EQ(shownBy({}), "");
    store().deleteKey("noAds");
    set(ADManager::NETWORK, Kind::Interstitial, "fill", "0");
    set(UAManager::NETWORK, Kind::Interstitial, "fill", "0");
    set(ISManager::NETWORK, Kind::Interstitial, "fill", "0");
    // The loaded ads are used up only after the fills are 0. The two seconds that follow cover the
    // reload, which now finds nothing.
    for (auto* net : {&first->network(), &video->network(), &mediation->network()})
        net->show(Kind::Interstitial);
    runFor(2);
    EXPECT_EQ(shownBy({0.1f}), "");
}

}  // namespace
