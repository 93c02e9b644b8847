#pragma once
#include <string>

#include "career/WinConData.h"
#include "meta/ShowAdCommands.h"

// What the revive countdown's prices, length, hint and ad offer are decided from.
struct ReviveFacts {
    bool challenge = false;  // an event or free-kick match: priced in coins
    bool leagueMode = true;  // the kick's mode is LEAGUE (a league or cup fixture)
    int season = 0;
    int round = 0;
    int reviveTime = 0;  // revives already made in this kick
    bool freeReviveItem = false;
    bool freeByTalent = false;
    int gems = 0;
    int coins = 0;
};

int reviveCostGem(const ReviveFacts& f);
int reviveCostCoins(const ReviveFacts& f);
// The countdown's seconds; adOffered when the ad offer shows.
float reviveCountdown(const ReviveFacts& f, bool adOffered);
// The price cannot be paid with what the player holds.
bool reviveUnaffordable(const ReviveFacts& f);

// Which network may pay for a revive by ad.
struct ReviveAdFacts {
    bool adUsedThisMatch = false;  // either ad-revive flag of the match is set
    int threshold = 4;             // the remote key "adMobReviveRound", this when absent
    int playedRounds = 0;
    int lastClickAdmobRound = -10;
    bool admobReady = false;
    bool videoOrMediationReady = false;
};
AD_SHOW_ENUM reviveAdType(const ReviveAdFacts& f);

// What missing this chance means for the match.
enum class ReviveHint { NONE, DRAW, LOSE };
ReviveHint reviveHint(const WinConData& win, int goals, int usedChances);

// Talent 2's free revive: a fifth of the draws, and every fifth revive screen of the run.
bool freeReviveByTalent(float draw, int reviveNum);

// The analytics event of a countdown that ran out; empty for a free revive not taken.
std::string reviveMissedEvent(const ReviveFacts& f);
// The analytics event of a paid revive; empty for a free one.
std::string revivePaidEvent(const ReviveFacts& f);

struct ReviveTimes {
    static constexpr float DELAY = 0.66f;         // before the ring starts
    static constexpr float RESTART_DELAY = 1.0f;  // after a shop or a failed ad
    static constexpr float LOADING = 2.0f;        // the ad's loading screen
    static constexpr float TRAINING = 2.0f;       // the training countdown
};
