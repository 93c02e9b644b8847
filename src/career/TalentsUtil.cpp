/*
 * Decides which talents open by gathering the career's figures into one plain struct and testing
 * them against a fixed rule per id. The queries look the record up afresh on each call, so they
 * follow whichever career is current. An id has to pass through unlockTalent before obtainTalent
 * can act on it. Both change the record first, then tell the session and come to saving last, so
 * listeners already find the new state.
 */
#include "career/TalentsUtil.h"

#include <algorithm>

#include "career/CareerRecord.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RHistoryUtil.h"
#include "career/K4RStarPointsUtil.h"
#include "career/K4RTrainingManager.h"
#include "career/K4RUtil.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "career/config/TalentsConfProxy.h"

namespace {

// The result points into the talents vector of the record, so it must not be kept across
// unlockTalent, whose push_back can move the elements.
K4RTalentStatusVO* statusOf(int id) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return nullptr;
    auto it = std::find_if(record->talents.begin(), record->talents.end(),
                           [id](const K4RTalentStatusVO& t) { return t.id == id; });
    return it == record->talents.end() ? nullptr : &*it;
}

// Taking the event as a pointer to member lets one helper serve both events; without a session
// nobody is told, and the change to the record stays.
template <class Event>
void tell(Event K4RGlobalSession::*event, int id) {
    if (K4RGlobalSession::hasInstance()) (K4RGlobalSession::instance()->*event).invoke(id);
}

}  // namespace

const K4RTalentStatusVO* TalentsUtil::getTalentStatus(int id) {
    return statusOf(id);
}

bool TalentsUtil::isObtained(int id) {
    const K4RTalentStatusVO* status = statusOf(id);
    return status && status->Obtained;
}

// A locked talent has no record and so answers false here as well as in isObtained.
bool TalentsUtil::isUnlockedButNotObtained(int id) {
    const K4RTalentStatusVO* status = statusOf(id);
    return status && !status->Obtained;
}

bool TalentsUtil::isUnlocked(int id) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    // Seasons count from 0, so this shuts out the first one, even for a talent that already has a
    // record.
    if (!record || record->season <= 0) return false;
    // A record outweighs the rule: once unlocked, a talent stays so even if its figure later
    // drops. Asking this first also spares reading the history.
    if (statusOf(id)) return true;
    return unlockedBy(id, currentFacts());
}

bool TalentsUtil::isNewUnlocked(int id) {
    return !statusOf(id) && isUnlocked(id);
}

std::vector<int> TalentsUtil::getAllNewUnlockedTalent() {
    std::vector<int> ids;
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    // This guard has to be repeated here because unlockedBy does not look at the first season
    // itself and would let through every talent without a rule.
    if (!record || record->season <= 0) return ids;
    // One read of the history for all of them.
    const TalentUnlockFacts facts = currentFacts();
    for (const TalentVO* talent : TalentsConfProxy::instance().talentsList()) {
        if (talent && !statusOf(talent->id) && unlockedBy(talent->id, facts)) ids.push_back(talent->id);
    }
    return ids;
}

void TalentsUtil::unlockTalent(int id, bool saveNow) {
    // Passing this check proves that there is a current career, which is why the next line uses it
    // without a null test. It also keeps one record per id, since a second call finds the first
    // one's record.
    if (!isNewUnlocked(id)) return;
    K4RGlobalCookie::currentLeagueData()->talents.push_back(K4RTalentStatusVO{id, false});
    tell(&K4RGlobalSession::onTalentUnlock, id);
    saveCareerIf(saveNow);
}

void TalentsUtil::obtainTalent(int id, bool saveNow) {
    K4RTalentStatusVO* status = statusOf(id);
    if (!status || status->Obtained) return;
    status->Obtained = true;
    tell(&K4RGlobalSession::onTalentObtained, id);
    saveCareerIf(saveNow);
}

// Seasons whose league is not in the configuration are passed over, and an empty history gives
// false. With difficulty 3, leagues of 1, 2 and 4 give true through the last.
bool TalentsUtil::isJoinedLeague(int difficulty, const std::vector<K4RHistroyVO>& history) {
    const K4RLeagueConfProxy& leagues = K4RLeagueConfProxy::instance();
    return std::any_of(history.begin(), history.end(), [&](const K4RHistroyVO& season) {
        const LeagueVO* league = leagues.getLeagueVOByIndex(season.leagueIndex);
        return league && league->difficulty >= difficulty;
    });
}

bool TalentsUtil::isJoinedClub(int star, const std::vector<K4RHistroyVO>& history) {
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    return std::any_of(history.begin(), history.end(), [&](const K4RHistroyVO& season) {
        const K4RTeamVO* team = teams.getTeamVOByID(season.team);
        return team && team->star >= star;
    });
}

bool TalentsUtil::unlockedBy(int id, const TalentUnlockFacts& f) {
    // Totals use >= and levels use >, so exactly 300 goals are enough while training level 20 is
    // not and 21 is. MORE_ENERGY needs season 2, which is the third one counting from 0. Ids that
    // match no case reach the return at the end.
    switch (static_cast<TalentsID>(id)) {
        case TalentsID::BULLET_TIME:
            return f.totalGoals >= 300;
        case TalentsID::FREE_REWIND:
            return f.joinedLeagueOfDifficulty3;
        case TalentsID::BETTER_TRAINING:
            return f.nextTrainingLevel > 20;
        case TalentsID::PASS_GET_COINS:
            return f.totalAssists >= 200;
        case TalentsID::BALL_DROP:
            return f.freeKickLevel > 9;
        case TalentsID::NEIGOTIATE_EXPERT:
            return f.joinedClubOfStar6;
        case TalentsID::MORE_ENERGY:
            return f.season > 1;
        case TalentsID::DIRBBLE_EXPERT:
            return f.totalGoals >= 200;
        case TalentsID::FASTER:
            return f.starLevel > 1;
    }
    return true;  // a talent without a rule of its own
}

TalentUnlockFacts TalentsUtil::currentFacts() {
    TalentUnlockFacts f;
    const K4RGlobalStatusVO* current = K4RGlobalCookie::currentLeagueData();
    // Without a career the defaults go back, and no rule with a case of its own holds for them.
    if (!current) return f;
    const K4RGlobalStatusVO& record = *current;
    std::vector<K4RHistroyVO> history = K4RHistoryCookie::getHistory(record.saveSlotID);
    // The list is a local copy, so the stored history does not grow; adding the running season
    // makes the present league and club count before it is over.
    history.push_back(K4RUtil::makeHistory(record));
    f.season = record.season;
    f.totalGoals = K4RHistoryUtil::totalGoals();
    f.totalAssists = K4RHistoryUtil::totalAssists();
    f.nextTrainingLevel = K4RTrainingManager::currentLevel();
    f.freeKickLevel = record.freeKickLevel;
    f.starLevel = K4RStarPointsUtil::level();
    f.joinedLeagueOfDifficulty3 = isJoinedLeague(3, history);
    f.joinedClubOfStar6 = isJoinedClub(6, history);
    return f;
}
