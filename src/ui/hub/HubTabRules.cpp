/*
 * Holds the rules for the hub's tabs as plain functions: where to open, what counts as a swipe,
 * and where it leads.
 */
#include "ui/hub/HubTabRules.h"

#include <algorithm>
#include <cmath>

int HubTabRules::firstTab(KickGameMode mode) {
    switch (mode) {
        case KickGameMode::REPLAY:
            return MORE;
        case KickGameMode::DART_KICK:
        case KickGameMode::COIN_KICK:
        case KickGameMode::EVENTS:
        case KickGameMode::FREE_KICK:
            return CHALLENGE;
        case KickGameMode::TRAINING:
            return PLAYER;
        default:
            return NEXT_MATCH;
    }
}

std::optional<bool> HubTabRules::swipe(float dx, float dy, float seconds, float screenWidth, bool tracked) {
    // On a screen 1200 wide, a swipe must cover about 100 across.
    if (!tracked || std::abs(dx) < std::abs(dy) || seconds >= SWIPE_MAX_SECONDS ||
        std::abs(dx) < screenWidth * SWIPE_MIN_WIDTH_PART)
        return std::nullopt;
    return dx > 0;
}

int HubTabRules::swipeTarget(int currentTab, bool right, int pageCount) {
    // Stops at the ends; the inner max keeps the range valid with no pages.
    return std::clamp(currentTab + (right ? -1 : 1), 0, std::max(0, pageCount - 1));
}
