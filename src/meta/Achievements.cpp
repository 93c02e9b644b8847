/*
 * Turns moments of the career into achievement calls on GPlay. Each check compares its argument,
 * or the last shot of the session, or the current career and its saved history, with fixed
 * thresholds, then goes through the two small helpers below. The checks keep no record of earlier
 * unlocks, so the same achievement may be sent again whenever its condition still holds. Those
 * that need a career do nothing beyond that point when there is none. Several count what is
 * already stored, so the moment at which the caller runs them decides the number.
 */
#include "meta/Achievements.h"

#include <set>
#include <string>
#include <vector>

#include "career/K4RExpUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/KickSession.h"
#include "meta/GPlay.h"

namespace {

// Does nothing while no GPlay instance exists, so the checks can run in scenes or tests without
// one.
void unlock(const char* achievement) {
    if (GPlay* games = GPlay::instance()) games->unlockAchivement(achievement);
}

// Adds `steps` to the progress the service holds; it is an increment, not a new total.
void add(const char* achievement, int steps) {
    if (GPlay* games = GPlay::instance()) games->updateAchivement(achievement, steps);
}

bool isTopLeague(const std::string& leagueIndex) {
    for (const auto& top : Achievements::TOP_LEAGUES)
        if (leagueIndex == top.leagueIndex) return true;
    return false;
}

// Reads the history by the career's save slot and returns it as a fresh vector, so callers hold on
// to one result while they iterate.
std::vector<K4RHistroyVO> history(const K4RGlobalStatusVO& career) {
    return K4RHistoryCookie::getHistory(career.saveSlotID);
}

// True when the season has a record of this cup with final place 1; taking part or losing the
// final is not enough.
bool hasCupTitle(const K4RHistroyVO& season, int cupID) {
    for (const K4RCupHistoryVO& cup : season.cupRecords)
        if (cup.cupID == cupID && cup.order == 1) return true;
    return false;
}

}  // namespace

void Achievements::checkWinDrawLose(int result) {
    if (result == K4RMatchResult::WIN) unlock(FIRST_WIN);
    if (result == K4RMatchResult::LOSE) unlock(FIRST_LOSE);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Counts back from the newest round until the first different result. Win, lose, win, win, win
    // gives 3 for a win. The match just played counts if its record has already been added to
    // roundRecords.
    int run = 0;
    for (auto it = career->roundRecords.rbegin(); it != career->roundRecords.rend() && it->result == result;
         ++it)
        ++run;
    if (result == K4RMatchResult::WIN) {
        // The longer run is tested first because 8 also satisfies the test for 3. Runs of 3 to 7
        // send WIN_3, runs of 8 or more send WIN_8 alone.
        if (run >= 8)
            unlock(WIN_8);
        else if (run >= 3)
            unlock(WIN_3);
    } else if (result == K4RMatchResult::DRAW && run >= 3) {
        unlock(DRAW_3);
    } else if (result == K4RMatchResult::LOSE && run >= 3) {
        unlock(LOSE_3);
    }
}

void Achievements::checkGoalAndAssist(const K4RMatchResult& result) {
    // A match with 2 goals advances the counter by 2; a match without goals sends no call at all.
    if (result.playerGoals > 0) add(GOALS_1000, result.playerGoals);
    if (result.playerAssists > 0) add(ASSISTS_500, result.playerAssists);
}

void Achievements::checkShootAni() {
    const KickSession* session = KickSession::instance();
    if (!session) return;
    const std::string& ani = session->lastShootAni;
    // The kind of shot is read from the animation's name by a case-sensitive search. The three
    // tests are independent, so a name with two of the words unlocks both; renaming an animation
    // can silence its achievement.
    if (ani.find("Heel") != std::string::npos) unlock(FIRST_HEEL);
    if (ani.find("Head") != std::string::npos) unlock(FIRST_HEAD);
    if (ani.find("Bicycle") != std::string::npos) unlock(FIRST_BICYCLE);
}

void Achievements::checkSign() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(career->acceptedTeamOffer);
    if (!team) return;
    if (team->star > 9) unlock(TOP_CLUB);
    const LeagueVO* home = K4RLeagueConfProxy::instance().getLeagueVOByIndex(team->orgLeagueIndex);
    if (home && home->difficulty == 3) unlock(TOP_LEAGUE);
    // Compares the accepted offer with the present club, so this has to run before myClub is
    // changed to the new team. An offer from the same club is a renewal and unlocks nothing here.
    if (team->teamID != career->myClub) unlock(NEW_CONTRACT);
}

// `level` is one lower than the star in the constant: 1 gives LEVEL_STAR2 and 3 gives LEVEL_STAR4.
// Other values, 0 included, unlock nothing.
void Achievements::checkPlayerLevel(int level) {
    switch (level) {
        case 1:
            unlock(LEVEL_STAR2);
            break;
        case 2:
            unlock(LEVEL_STAR3);
            break;
        case 3:
            unlock(LEVEL_STAR4);
            break;
        default:
            break;
    }
}

void Achievements::checkCupResult(int cupID) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // A cupID of 0 stands for no cup and skips the lookup; the null result then ends the check
    // below.
    const K4RCupVO* cup = cupID != 0 ? K4RCupConfProxy::instance().getCupVO(cupID) : nullptr;
    if (!career || !cup) return;
    const std::optional<K4RCupStatus>& status =
        cup->isNationalMatch ? career->nationalCupStatus : career->leagueCupStatus;
    // The career keeps one status for national cups and one for club cups. Matching the cupID
    // stops a place from another cup being credited to this one.
    if (!status || status->cupID != cupID || K4RUtil::getCupOrder(&*status) != 1) return;
    if (cup->isNationalMatch) {
        unlock(cup->isWC() ? WORLD_CHAMPION : CONTINENT_CHAMPION);
        return;
    }
    if (cupID == 7) unlock(LIBERTADORES_CHAMPION);
    if (cupID == 6) unlock(UNION_CHAMPION);
    if (cupID != 5) return;
    unlock(CHAMPION_LEAGUE);
    // Two finished seasons in a row with this title as well: three in a row.
    const std::vector<K4RHistroyVO> seasons = history(*career);
    int run = 0;
    for (auto it = seasons.rbegin(); it != seasons.rend(); ++it) {
        // A season without the title resets the count, so title, none, title gives 1, 0, 1 and
        // does not reach 2.
        run = hasCupTitle(*it, 5) ? run + 1 : 0;
        if (run == 2) {
            unlock(CHAMPION_LEAGUE_3);
            return;
        }
    }
}

void Achievements::checkLeagueResult(bool champion) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!champion || !career) return;
    for (const auto& top : TOP_LEAGUES)
        if (career->leagueIndex == top.leagueIndex) unlock(top.champion);
    // A set, so repeated titles in one league count once: three in one country and one in another
    // give 2 of the 5 needed. The titles come from the saved history alone.
    std::set<std::string> titles;
    for (const K4RHistroyVO& season : history(*career))
        if (season.teamOrder == 1 && isTopLeague(season.leagueIndex)) titles.insert(season.leagueIndex);
    if (titles.size() == TOP_LEAGUES.size()) unlock(LEAGUES_CHAMPION_5);
}

void Achievements::checkNewSeason() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const std::vector<K4RHistroyVO> seasons = history(*career);
    // Counts the latest finished seasons spent at the present club. The season now beginning is
    // one more, hence 2 for SAME_TEAM_3 and 4 for SAME_TEAM_5.
    int sameClub = 0;
    for (auto it = seasons.rbegin(); it != seasons.rend() && it->team == career->myClub; ++it)
        ++sameClub;
    if (sameClub >= 4)
        unlock(SAME_TEAM_5);
    else if (sameClub >= 2)
        unlock(SAME_TEAM_3);
    // Different top leagues among the finished seasons, whatever the final place; the season now
    // beginning is not included.
    std::set<std::string> leagues;
    for (const K4RHistroyVO& season : seasons)
        if (isTopLeague(season.leagueIndex)) leagues.insert(season.leagueIndex);
    if (leagues.size() == TOP_LEAGUES.size()) unlock(TOP_LEAGUES_DIFF_5);
    // 19 finished seasons plus the one now beginning make 20.
    if (seasons.size() > 18) unlock(SEASONS_20);
}

void Achievements::chcekSkillFull() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Both feet must reach level 100, worked out from their experience; one foot at 100 and the
    // other at 99 is not enough.
    if (K4RExpUtil::getLevel(career->skill.rightFootExpNew) >= 100 &&
        K4RExpUtil::getLevel(career->skill.leftFootExpNew) >= 100)
        unlock(SKILL_FULL);
}
