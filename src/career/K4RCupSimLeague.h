#pragma once
#include <optional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/K4RCupStatus.h"
#include "career/K4RMatchResult.h"

struct K4RTeamVO;

// The club cup of the career: drawn at the season change, advanced one cup round per match of the
// player. Only the player's group and a ladder of knockout opponents drawn at the start are played.
// Holds no state: cupStatus() is the record's cup it works on.
class K4RCupSimLeague {
public:
    virtual ~K4RCupSimLeague() = default;

    // Draws this season's cup into the record, or clears it.
    virtual void init();
    // The teams that may be drawn against the player, strongest first.
    virtual std::vector<const K4RTeamVO*> getCandidateTeams(const K4RCupStatus& cvo);
    // The record's state of this cup (null without a career).
    virtual std::optional<K4RCupStatus>* cupStatus();

    // The group and the knockout ladder. False, logged, when the candidates cannot fill them: the cup is
    // then not played this season.
    bool initAgainstTeams(K4RCupStatus& cvo);
    // Books the player's match of the cup's current round, settles the round's other fixture and saves.
    void handeEndOfRound(const K4RMatchResult& result);
    // The player's fixture on that league round while the cup runs and that cup round is not played.
    std::optional<K4RAgainstVO> getNextEnableMatch(const K4RCupStatus* cvo, int leagueRound);
    // The row of a team: knockout opponents first (final to last 16), then the group.
    static K4RTeamStatusVO* getTeam(int teamID, K4RCupStatus& cvo);

protected:
    // Makes a new state for the cup with the player's side, draws it, and stores it (or none).
    void start(int cupID, int myTeam);
};
