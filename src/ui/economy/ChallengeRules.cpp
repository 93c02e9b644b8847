/*
 * Decides what a challenge cell's play button does, which kits a match uses and whether an event
 * match still stands. The play rules work on facts passed in by the caller, while setMatchKits and
 * stillListed read the career themselves.
 */
#include "ui/economy/ChallengeRules.h"

#include "career/K4REventMatchVO.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchVO.h"
#include "career/K4RGlobalCookie.h"
#include "career/KitAndSkinHelper.h"
#include "career/config/K4RTeamsConfigProxy.h"

namespace ChallengeRules {

// The order sets the answer: with energy 2 against a cost of 3 the energy shop comes up even if
// the stars are short too. Having exactly the cost is enough.
PlayStep eventPlay(const K4REventMatchVO& match, const EventFacts& f) {
    if (!f.isCurrent) return PlayStep::NOTHING;
    if (f.energy < match.costEnergy) return PlayStep::ENERGY_SHOP;
    if (f.clubStar < match.unlockStar) return PlayStep::NOTHING;
    if (f.coins < match.costCoin) return PlayStep::COIN_SHOP;
    if (f.leftRefreshTime <= 0) return PlayStep::EXPIRED;
    return PlayStep::PREPARE;
}

// Any energy above 0 will do here; no energy cost is compared.
PlayStep freeKickPlay(const K4RFreeKickMatchVO& match, const FreeKickFacts& f) {
    if (f.allDone || !f.isCurrent) return PlayStep::NOTHING;
    if (f.energy <= 0) return PlayStep::ENERGY_SHOP;
    if (f.coins < match.costCoins) return PlayStep::COIN_SHOP;
    return PlayStep::PREPARE;
}

int opponentKit(int myKit, int theirKit) {
    if (myKit != theirKit) return theirKit;
    // Kit 18 stands in on a clash, and 16 when the clash is over 18 itself: 5 against 5 gives 18,
    // 18 against 18 gives 16.
    return theirKit == 18 ? 16 : 18;
}

void setMatchKits(int myTeam, int enemeyTeam) {
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    const K4RTeamVO* mine = teams.getTeamVOByID(myTeam);
    const K4RTeamVO* theirs = teams.getTeamVOByID(enemeyTeam);
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    // A national team plays in its own kit, a club in the career's chosen one, or in kit 1 without
    // a career.
    const int myKit = mine && mine->isNationalTeam() ? mine->kit : (record ? record->myKit : 1);
    const int theirKit = opponentKit(myKit, theirs ? theirs->kit : 0);
    KitAndSkinHelper::tempMyKit = myKit;
    KitAndSkinHelper::tempEnemeyKit = KitAndSkinHelper::avoidNearColorKit(myKit, theirKit);
}

bool stillListed(const K4REventMatchVO& match) {
    if (!K4RGlobalCookie::currentLeagueData()) return false;
    // Level and both teams identify a match; the first entry that agrees decides.
    for (const K4REventMatchVO& listed : K4REventsManager::allEvents()) {
        if (listed.level == match.level && listed.myTeam == match.myTeam &&
            listed.enemeyTeam == match.enemeyTeam)
            return !listed.done;
    }
    return false;
}

std::string cost(int value) {
    return value > 0 ? "-" + std::to_string(value) : std::to_string(value);
}

std::string award(int value) {
    return "+" + std::to_string(value);
}

}  // namespace ChallengeRules
