#pragma once
#include <optional>
#include <string>

#include "career/K4RAgainstVO.h"
#include "career/K4RCupSimLeague.h"
#include "career/K4RCupSimNational.h"
#include "career/K4RMatchResult.h"

struct K4RTeamStatusVO;
struct K4RCupStatus;

// The career calendar. The league round is its clock: within a round the player plays the club-cup
// match, then the national-cup match when their cups schedule one there, then the league match, which
// closes the round. It holds nothing of its own and works on whatever career record is current.
class K4RGlobalSim {
public:
    static K4RGlobalSim& instance();

    K4RCupSimLeague leagueCupSim;
    K4RCupSimNational nationalCupSim;

    // Creates a new career, writes it to the slot and removes that slot's old history.
    void init(int clubID, int nation, const std::string& playerName, int saveSlotID);

    K4RTeamStatusVO* getLeagueTeam(int teamID);
    K4RTeamStatusVO* myLeagueTeamStatusVO();
    K4RCupStatus* getCupStatusVO(int cupID);
    bool isMyLeagueEnd();
    bool isLeagueAndCupEnd();
    int myLeftLeagueRounds();
    int totalLeagueRounds();
    std::optional<K4RAgainstVO> getNextEnableLeagueMatch();
    // The player's next fixture, none once the season is over. With skipNoMatchRound it closes rounds
    // without a fixture of the player's until it finds one. A cup that can no longer be played on (bad
    // data) is ended, logged, rather than waited for.
    std::optional<K4RAgainstVO> getNextEnableMatch(bool skipNoMatchRound);
    // Closes the league round: books the player's result when given, settles the round's other
    // fixtures, advances the counters and saves.
    void handeEndOfRound(const std::optional<K4RMatchResult>& result);
    // Starts the next season with that club; 0 (no offer accepted) or an unknown club keeps the
    // current one. Refused, logged, while the season runs.
    void prepareForNextSeason(int clubID);

private:
    void bookPlayerResult(K4RGlobalStatusVO& record, const K4RMatchResult& result);
    void simulateOtherFixtures(K4RGlobalStatusVO& record);
    int lastScheduledRound();
    void endStuckCups();
};
