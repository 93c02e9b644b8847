#pragma once
#include <optional>

#include "core/KickEnums.h"

// The hub's tabs by index and the rules that move between them.
struct HubTabRules {
    static constexpr int SHOP = 0;
    static constexpr int PLAYER = 1;
    static constexpr int NEXT_MATCH = 2;
    static constexpr int CHALLENGE = 3;
    static constexpr int MORE = 4;
    static constexpr int PAGES = 5;

    static constexpr float SWIPE_MAX_SECONDS = 0.35f;
    static constexpr float SWIPE_MIN_WIDTH_PART = 1.0f / 12.0f;
    static constexpr float SWIPE_SPACING = 0.2f;  // seconds between two accepted swipes
    static constexpr float TAP_LOCK = 0.2f;       // seconds a tab change keeps the tab bar from taps

    // The page the hub opens on after a kick session of that mode.
    static int firstTab(KickGameMode mode);
    // A released press that is a swipe: true for one to the right, false to the left; none for a press
    // that is too slow, too short, mostly vertical or not tracked.
    static std::optional<bool> swipe(float dx, float dy, float seconds, float screenWidth, bool tracked);
    // The tab a swipe leads to: the finger moving right brings the page on the left.
    static int swipeTarget(int currentTab, bool right, int pageCount);
};
