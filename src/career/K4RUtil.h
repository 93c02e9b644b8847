#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RCupStatus.h"
#include "career/K4RHistroyVO.h"
#include "career/K4RScheduleVO.h"
#include "career/K4RTeamStatusVO.h"

struct K4RGlobalStatusVO;

// The season rules, on the current career and the configuration tables: the league table and its zones,
// next season's table, the cups' progress and placings, the calendars and the cup texts.
class K4RUtil {
public:
    using Table = std::vector<K4RTeamStatusVO>;
    using TeamIDs = std::vector<int>;

    // League table (its stored order fixes the fixtures; the standing is always a sorted copy).
    // The league index is not read: the career has one table.
    static Table getSortedTeams(std::string_view leagueIndex = {});
    // Points first, the player's row ahead on equal points; equal keys keep their order.
    static void sortTeamsByPoints(Table& list, int myTeam);
    static Table getSortedTeamsByAbility(std::string_view leagueIndex = {});
    // 1-based place in the standing; a team missing from it ranks behind every team (count + 1).
    static int getLeagueTeamOrder(int teamID);
    static int getLeagueTeamOrder(int teamID, const Table& sortedTeams);
    // A team missing from the standing is in no zone.
    static bool isInUpgrade(int team, std::string_view leagueIndex);
    static bool isInUpgrade(int team, std::string_view leagueIndex, const Table& sortedTeams);
    static bool isInDegrade(int team, std::string_view leagueIndex);
    static bool isInDegrade(int team, std::string_view leagueIndex, const Table& sortedTeams);

    // Next season's table: the standing with the zones exchanged, or the new league rebuilt from the
    // configuration around the teams that move with the player's club. Always the new league's teamNum
    // rows, each team once, the club among them.
    static void setLeagueTeamsForNewSeason(int newClubID, std::string_view nowLeagueIndex,
                                           std::string_view newLeagueIndex);
    static void switchUpgradeTeams(std::string_view leagueIndex, std::string_view upLeagueIndex,
                                   TeamIDs& list);
    static void switchDowngradeTeams(std::string_view leagueIndex, std::string_view downLeagueIndex,
                                     TeamIDs& list);
    static void moveToDownTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view downLeagueIndex,
                                int newClub);
    static void moveToUpTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view upLeagueIndex,
                              int newClub);
    static void moveWithTeams(TeamIDs& list, std::string_view leagueIndex, std::string_view nextLeagueIndex,
                              int newClub, bool down);
    // The club cup the club enters next season, or 0; read on the final table.
    static int nextSeasonLeagueCup(int clubID);
    // Stores the current season in the slot's history, replacing an entry of the same season.
    static void recordSeasonHistory();
    static K4RHistroyVO makeHistory(const K4RGlobalStatusVO& record);

    // Cups. A null state is no cup.
    static const K4RTeamStatusVO* getAgainstTeamInKnokout(int round, const K4RCupStatus& cupVO);
    static bool isCupFinished(const K4RCupStatus* cvo);
    // 0 before the first match; the size of the last round reached while the cup runs; 1 to 4 after.
    static int getCupOrder(const K4RCupStatus* cvo);
    static Table getSortedGroupTeams(const K4RCupStatus* cvo);
    static bool isInGroupStage(const K4RCupStatus* cvo);
    static bool isFirstRoundInKnouts(int round, const K4RCupStatus& cupVO);
    static bool isSecondRoundInKnouts(int round, const K4RCupStatus& cupVO);

    // Calendars: played rounds with their results, future ones with the opponent when the player may
    // know it.
    static std::vector<K4RScheduleVO> getMyLeagueSchedule();
    static std::vector<K4RScheduleVO> geCupSchedule(const K4RCupStatus* cvo);
    // League, club cup and national cup lines in the order they are played.
    static std::vector<K4RScheduleVO> getTotalSchedule();
    // Texts.
    static std::string getCupRoundName(const K4RCupStatus& vo, int round, bool ignoreRound);
    static std::string getCupOrderName(int order);
    static std::string getCupOrderNameKey(int order);
    // The next national tournament of the player's national side within nine years; 0 and 0 when none.
    static void newNationCupYear(int& cupID, int& year);

    // Whether a cup held every intervalYear years (only once for 0) falls on a year that many years after
    // its start year; negative distances count too.
    static bool isCupYear(int yearsSinceStart, int intervalYear);
};
