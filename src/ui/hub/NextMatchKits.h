#pragma once
#include <functional>

// The kits of the next match as the next-match page cycles them: every press of the kit button changes
// one side's kit, in a cycle of four steps.
struct MatchKits {
    int my = 0;
    int enemy = 0;
    bool operator==(const MatchKits&) const = default;
};

// The kits each side may wear in this fixture.
struct FixtureKits {
    int myKit = 0;      // my national team's kit in a national cup, else the career's kit
    int myAwayKit = 0;  // the away kit of my side of the fixture
    int enemyKit = 0;
    int enemyAwayKit = 0;
    // The opponent's kit, or another when it is too near mine in colour (KitAndSkinHelper's rule).
    std::function<int(int my, int enemy)> avoidNearColorKit;
};

class NextMatchKits {
public:
    static constexpr int STEPS = 4;

    // The kits the page starts with.
    static MatchKits first(const FixtureKits& kits);
    // The kits after the player changed his own kit in customisation; no colour rule.
    static MatchKits afterOwnKitChange(const FixtureKits& kits);
    // One press at step kitOrder (0 to 3).
    static MatchKits press(int kitOrder, MatchKits now, const FixtureKits& kits);
    // What the two models wear: never the same kit.
    static MatchKits forModels(MatchKits kits);
};
