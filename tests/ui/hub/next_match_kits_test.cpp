// The next-match page's kit button: each press changes one side's kit, four presses go round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/hub/NextMatchKits.h"

namespace {

FixtureKits kits(int my, int myAway, int enemy, int enemyAway) {
    return {my, myAway, enemy, enemyAway, [](int, int e) { return e; }};
}

// The kits after each press, from the page's first kits.
std::vector<MatchKits> presses(const FixtureKits& k, int n) {
    std::vector<MatchKits> out;
    MatchKits now = NextMatchKits::first(k);
    for (int i = 0; i < n; ++i) {
        now = NextMatchKits::press(i % NextMatchKits::STEPS, now, k);
        out.push_back(now);
    }
    return out;
}

}  // namespace

TEST(NextMatchKits, PressesAndClashes) {
    struct Case {
        std::string what;
        FixtureKits kits;
        std::vector<MatchKits> after;
    };
    const std::vector<Case> cases = {
        {"four presses go round", kits(3, 4, 5, 6), {{3, 6}, {4, 6}, {4, 5}, {3, 5}}},
        {"the opponent's away kit is his home kit: 19 instead",
         kits(3, 4, 5, 5),
         {{3, 19}, {4, 19}, {4, 5}, {3, 5}}},
        {"he wore 19 already: 23", kits(3, 4, 19, 19), {{3, 23}, {4, 23}, {4, 19}, {3, 19}}},
        {"my away kit is my home kit: 19 for me", kits(3, 3, 5, 6), {{3, 6}, {19, 6}, {19, 5}, {3, 5}}},
        // My away kit is his kit: the equal pair splits to 18 for him.
        {"my away kit clashes with his", kits(3, 6, 5, 6), {{3, 6}, {6, 18}, {6, 5}, {3, 5}}},
        // His away kit is 2 and mine is 2: he takes 16.
        {"a clash on kit 2", kits(2, 4, 5, 2), {{2, 16}, {4, 16}, {4, 5}, {2, 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(presses(c.kits, 4), c.after) << c.what;
}

TEST(NextMatchKits, TheColourRuleAppliesAtEveryPress) {
    FixtureKits k = kits(3, 4, 5, 6);
    k.avoidNearColorKit = [](int m, int e) { return m == 4 && e == 6 ? 7 : e; };
    EXPECT_EQ(presses(k, 2), (std::vector<MatchKits>{{3, 6}, {4, 7}}));
}

TEST(NextMatchKits, OwnKitChangeAndTheModels) {
    EXPECT_EQ(NextMatchKits::afterOwnKitChange(kits(5, 4, 5, 6)), (MatchKits{5, 6}));
    EXPECT_EQ(NextMatchKits::afterOwnKitChange(kits(3, 4, 5, 6)), (MatchKits{3, 5}));
    EXPECT_EQ(NextMatchKits::forModels({18, 18}), (MatchKits{18, 16}));
    EXPECT_EQ(NextMatchKits::forModels({7, 7}), (MatchKits{7, 18}));
    EXPECT_EQ(NextMatchKits::forModels({7, 8}), (MatchKits{7, 8}));
}
