/*
 * Builds a ladder of up to five matches inside the current career record and moves it forward on
 * wins. A refresh draws an opponent for each position, sorts the drawn teams by ability and pairs
 * them with a fixed table of costs and awards. The match in play is not stored as an index but
 * found from the done flags in the list. Without a current career the list is empty and a refresh
 * changes nothing.
 */
#include "career/K4REventsManager.h"

#include <algorithm>

#include "career/CareerRandom.h"
#include "career/GMTTimer.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RMatchResult.h"
#include "career/K4RStarPointsUtil.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/GameConfig.h"

namespace {

struct Rung {
    int costCoin;
    int costEnergy;
    int awardStarPoints;
    int awardGems;
    int unlockStar;
};
// Rows go by place in the sorted ladder, not by the position an opponent was drawn for.
constexpr Rung kLadder[K4REventsManager::LADDER_SIZE] = {
    {15, 1, 10, 1, 0}, {15, 1, 15, 1, 0}, {30, 1, 20, 2, 0}, {45, 1, 25, 3, 6}, {60, 1, 35, 4, 8}};

// Takes any index: -1 gives the first row and 7 the last, so the getters below need no range
// check.
const Rung& rung(int dex) {
    return kLadder[std::clamp(dex, 0, K4REventsManager::LADDER_SIZE - 1)];
}

// An id without a team counts as ability 0 and sorts first.
float abilityOf(int id) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
    return team ? team->ability : 0;
}

}  // namespace

std::vector<K4REventMatchVO>& K4REventsManager::allEvents() {
    static std::vector<K4REventMatchVO> none;
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) {
        // Callers get a mutable reference, so anything one of them added to the shared empty list
        // is dropped here.
        none.clear();
        return none;
    }
    return record->events.list;
}

K4REventMatchVO* K4REventsManager::currentMatch() {
    std::vector<K4REventMatchVO>& list = allEvents();
    if (list.empty()) return nullptr;
    // The result points into the record's own list. A refresh replaces that list, so don't keep
    // the pointer across one.
    auto open = std::find_if(list.begin(), list.end(), [](const K4REventMatchVO& m) { return !m.done; });
    return open == list.end() ? &list.back() : &*open;
}

double K4REventsManager::leftRefreshTime() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    // With no record, or a ladder never refreshed, last is 0 and the result is far below zero, so
    // checkNeedRefresh goes on to refreshEvents, which handles the missing record itself.
    const double last = record ? record->events.lastRefreshTime : 0;
    return GameConfig::EVENT_REFRESH_TIME - (GMTTimer::nowLocalSeconds() - last);
}

void K4REventsManager::checkNeedRefresh() {
    if (leftRefreshTime() <= 0) refreshEvents();
}

void K4REventsManager::refreshEvents() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    std::vector<int> opponents;
    for (int dex = 0; dex < LADDER_SIZE; ++dex) {
        int side = record->myClub;
        // Positions 0 to 2 are drawn for the club; only the last two can switch to the national
        // team.
        if (dex >= 3 && CareerRandom::value() < 0.5f) side = record->myNationalTeam;
        const int opponent = getEnemeyTeam(side, dex, LADDER_SIZE);
        if (opponent != 0) opponents.push_back(opponent);
    }
    // The ability windows of neighbouring positions can overlap and the two pools differ, so the
    // draws may not rise by themselves. Teams of equal ability keep their draw order.
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](int a, int b) { return abilityOf(a) < abilityOf(b); });
    K4REventsVO events;
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        // With one position left out, four opponents take the first four rows and the dearest row
        // goes unused.
        const Rung& r = rung(static_cast<int>(i));
        K4REventMatchVO match;
        const K4RTeamVO* opponent = K4RTeamsConfigProxy::instance().getTeamVOByID(opponents[i]);
        // Sorting lost which side each opponent was drawn for. Its kind tells, because
        // getEnemeyTeam picks national teams for a national side and league teams for a club.
        match.myTeam = opponent && opponent->isNationalTeam() ? record->myNationalTeam : record->myClub;
        match.enemeyTeam = opponents[i];
        match.costCoin = r.costCoin;
        match.costEnergy = r.costEnergy;
        match.awardStarPoints = r.awardStarPoints;
        match.awardGems = r.awardGems;
        match.level = static_cast<int>(i) + 1;
        match.unlockStar = r.unlockStar;
        events.list.push_back(match);
    }
    events.matchDex = record->playedTotalLeagueMatchs;
    events.lastRefreshTime = GMTTimer::nowLocalSeconds();
    record->events = std::move(events);
    K4RGlobalCookie::saveCurrentLeague();
}

int K4REventsManager::getEnemeyTeam(int myTeam, int dex, int total) {
    const K4RTeamVO* side = K4RTeamsConfigProxy::instance().getTeamVOByID(myTeam);
    if (!side || total <= 0) {
        engine::Log::error("event ladder: no team " + std::to_string(myTeam));
        return 0;
    }
    const float a = side->ability;
    const float base = std::max(55.0f, a - 35);
    // For ability 80 and five positions, base is max(55, 45) = 55 and the needs are 64, 73, 82, 91
    // and 100. The cap below turns the last into 95, so its candidates have abilities from 85 to
    // 95.
    float need =
        base + (100 - base) * std::clamp(static_cast<float>(dex + 1) / static_cast<float>(total), 0.0f, 1.0f);
    if (need > a + 15) need = a + 15;
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    std::vector<int> candidates;
    for (const K4RTeamVO* team : side->isNationalTeam() ? teams.nationalTeamList() : teams.leagueTeamList()) {
        if (team->teamID != myTeam && team->ability >= need - 10 && team->ability <= need)
            candidates.push_back(team->teamID);
    }
    if (candidates.empty()) {
        engine::Log::error("event ladder: no opponent of ability " + std::to_string(need) + " for team " +
                           std::to_string(myTeam) + "; position " + std::to_string(dex + 1) + " left out");
        return 0;
    }
    return candidates[CareerRandom::index(candidates.size())];
}

void K4REventsManager::handeEndOfMatch(int result, const K4REventMatchVO& played) {
    if (result != K4RMatchResult::WIN || !K4RGlobalCookie::currentLeagueData()) return;
    // When all matches are won this is the last one, already done, so marking it again changes
    // nothing.
    if (K4REventMatchVO* match = currentMatch()) match->done = true;
    // Passing false holds back the separate writes, so the mark and the awards reach the slot file
    // together below.
    K4RGemUtil::updateGem(played.awardGems, false);
    if (played.awardCoins > 0) K4RCoinUtil::updateCoin(played.awardCoins, false);
    K4RStarPointsUtil::updateStarPoint(played.awardStarPoints, false);
    K4RGlobalCookie::saveCurrentLeague();
}

int K4REventsManager::getCostCoins(int dex) {
    return rung(dex).costCoin;
}
int K4REventsManager::getCostEnergy(int dex) {
    return rung(dex).costEnergy;
}
int K4REventsManager::getAwardStarPoints(int dex) {
    return rung(dex).awardStarPoints;
}
int K4REventsManager::getAwardGems(int dex) {
    return rung(dex).awardGems;
}
int K4REventsManager::getUnlockStar(int dex) {
    return rung(dex).unlockStar;
}
