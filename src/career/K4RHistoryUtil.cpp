/*
 * Adds the stored seasons of the current career's slot to the counters of the running one and
 * derives ratios from the sums. The totals share one path: a member pointer picks the season
 * field, sumOver adds it up and the running value is put on top. makeFakeHistroyVO instead shapes
 * a given record like a stored season, without reading the store.
 */
#include "career/K4RHistoryUtil.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RUtil.h"

namespace {

// Field is a pointer to an int member, so one loop serves goals, assists, matches and chances.
template <class Field>
int sumOver(const std::vector<K4RHistroyVO>& seasons, Field field) {
    int sum = 0;
    for (const K4RHistroyVO& season : seasons)
        sum += season.*field;
    return sum;
}

// A season total of the history plus the running season's value.
template <class Field>
int total(Field field, int running) {
    return K4RGlobalCookie::currentLeagueData() ? sumOver(K4RHistoryUtil::histories(), field) + running : 0;
}

// Callers read a counter before total() checks for a career, so a default record stands in to keep
// that read valid.
const K4RGlobalStatusVO& career() {
    static const K4RGlobalStatusVO none;
    const K4RGlobalStatusVO* current = K4RGlobalCookie::currentLeagueData();
    return current ? *current : none;
}

}  // namespace

std::vector<K4RHistroyVO> K4RHistoryUtil::histories() {
    const K4RGlobalStatusVO* current = K4RGlobalCookie::currentLeagueData();
    return current ? K4RHistoryCookie::getHistory(current->saveSlotID) : std::vector<K4RHistroyVO>{};
}

int K4RHistoryUtil::totalGoals() {
    return total(&K4RHistroyVO::goals, career().goals);
}

int K4RHistoryUtil::totalAssists() {
    return total(&K4RHistroyVO::assists, career().assists);
}

int K4RHistoryUtil::totalMatches() {
    // The round is the next one to play, so round 5 means 4 rounds done, and round 1 adds nothing.
    return total(&K4RHistroyVO::matches, career().round - 1);
}

float K4RHistoryUtil::accuracy() {
    const int chances = total(&K4RHistroyVO::chances, career().chances);
    // Guards the division below. With 6 goals, 3 assists and 12 chances the result is 0.75.
    if (chances == 0) return 0;
    return static_cast<float>(totalGoals() + totalAssists()) / static_cast<float>(chances);
}

float K4RHistoryUtil::goalsPerMatch() {
    const int matches = totalMatches();
    return matches == 0 ? 0 : static_cast<float>(totalGoals()) / static_cast<float>(matches);
}

int K4RHistoryUtil::makePercent(float v) {
    return static_cast<int>(v * 100);
}

K4RHistroyVO K4RHistoryUtil::makeFakeHistroyVO(const K4RGlobalStatusVO& record) {
    K4RHistroyVO h;
    h.goals = record.goals;
    h.assists = record.assists;
    h.chances = record.chances;
    h.leagueIndex = record.leagueIndex;
    h.season = record.season;
    // Counts booked results, so a round without a match of the player's adds nothing.
    h.matches = static_cast<int>(record.roundRecords.size());
    h.isFinishContract = record.isContractDone;
    // Sorted as a copy, because the record is const and its table must keep its order.
    K4RUtil::Table sorted = record.leagueTeamsStatus;
    K4RUtil::sortTeamsByPoints(sorted, record.myClub);
    h.teamOrder = K4RUtil::getLeagueTeamOrder(record.myClub, sorted);
    for (const std::optional<K4RCupStatus>* cup : {&record.leagueCupStatus, &record.nationalCupStatus}) {
        // A missing cup leaves no placeholder, so a national cup can be the first entry.
        if (!*cup) continue;
        h.cupRecords.push_back(K4RCupHistoryVO{(*cup)->cupID, K4RUtil::getCupOrder(&**cup), (*cup)->goals,
                                               (*cup)->assists, 0, 0});
    }
    return h;
}
