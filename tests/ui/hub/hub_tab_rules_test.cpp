// The hub's first page by the mode of the last kick session, and what counts as a swipe.
#include <gtest/gtest.h>

#include "ui/hub/HubTabRules.h"

// Checks the hub's tab rules as plain functions, without a scene: which page a kick mode opens,
// whether a finger's movement is a swipe, and which page that swipe leads to.
TEST(HubTabRules, FirstTabByMode) {
    using M = KickGameMode;
    struct Case {
        M mode;
        int tab;
    };
    const Case cases[] = {{M::REPLAY, 4},      {M::DART_KICK, 3}, {M::COIN_KICK, 3}, {M::EVENTS, 3},
                          {M::FREE_KICK, 3},   {M::TRAINING, 1},  {M::TUTO, 2},      {M::LEAGUE, 2},
                          {M::TEST_LEAGUE, 2}, {M::FIRST_KICK, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(HubTabRules::firstTab(c.mode), c.tab) << static_cast<int>(c.mode);
}

TEST(HubTabRules, WhatCountsAsASwipe) {
    const float w = 1920;  // a twelfth: 160
    struct Case {
        const char* what;
        float dx, dy, seconds;
        bool tracked;
        std::optional<bool> right;
    };
    // The rows sit on both sides of the limits: 160 of 1920 passes and 159 does not, 200 by 200
    // passes and 200 by 201 does not. An empty optional means no swipe, while false is a swipe to
    // the left.
    const Case cases[] = {
        {"quick, long, to the right", 200, 10, 0.2f, true, true},
        {"quick, long, to the left", -200, -10, 0.2f, true, false},
        {"exactly a twelfth", 160, 0, 0.1f, true, true},
        {"short", 159, 0, 0.1f, true, std::nullopt},
        {"slow", 400, 0, 0.35f, true, std::nullopt},
        {"mostly vertical", 200, 201, 0.1f, true, std::nullopt},
        {"diagonal counts", 200, 200, 0.1f, true, true},
        {"a press on another screen", 400, 0, 0.1f, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HubTabRules::swipe(c.dx, c.dy, c.seconds, w, c.tracked), c.right) << c.what;
}

TEST(HubTabRules, SwipeTargetsStopAtTheEnds) {
    // A swipe to the right goes back a page, 2 to 1, and one to the left goes on, 2 to 3.
    EXPECT_EQ(HubTabRules::swipeTarget(2, true, 5), 1);
    EXPECT_EQ(HubTabRules::swipeTarget(2, false, 5), 3);
    EXPECT_EQ(HubTabRules::swipeTarget(0, true, 5), 0);
    EXPECT_EQ(HubTabRules::swipeTarget(4, false, 5), 4);
}
