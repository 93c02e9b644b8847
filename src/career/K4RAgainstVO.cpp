/*
 * Works out what kind of fixture this is, which side the player has and what title it shows. Cup
 * kinds come from the configured cup row, while the player's cup team comes from the matching cup
 * state in the career. The overloads without a career use the current one.
 */
#include "career/K4RAgainstVO.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "services/LM.h"

namespace {

// A null row makes both isLeagueCup() and isNationalCup() false, even though isCup() only asks for
// a non-zero id.
const K4RCupVO* cupRow(int cupID) {
    return cupID != 0 ? K4RCupConfProxy::instance().getCupVO(cupID) : nullptr;
}

}  // namespace

bool K4RAgainstVO::isLeagueCup() const {
    const K4RCupVO* cup = cupRow(cupID);
    return cup && !cup->isNationalMatch;
}

bool K4RAgainstVO::isNationalCup() const {
    const K4RCupVO* cup = cupRow(cupID);
    return cup && cup->isNationalMatch;
}

// The first matching kind wins, so a fixture with a leagueIndex is treated as a league match
// whatever else is set.
int K4RAgainstVO::myTeam(const K4RGlobalStatusVO* career) const {
    if (isLeague()) return career ? career->myClub : 0;
    if (isLeagueCup()) return career && career->leagueCupStatus ? career->leagueCupStatus->myTeam : 0;
    if (isNationalCup()) return career && career->nationalCupStatus ? career->nationalCupStatus->myTeam : 0;
    if (isEvent()) return eventMatchVO->myTeam;
    if (isFreeKick()) return career ? career->myClub : 0;
    return 0;
}

int K4RAgainstVO::myTeam() const {
    return myTeam(K4RGlobalCookie::currentLeagueData());
}

// With teams 5 and 9, a player on 5 gets 9. Any other side, including 0 for no career, gets team1,
// here 5.
int K4RAgainstVO::otherTeam() const {
    return otherTeam(K4RGlobalCookie::currentLeagueData());
}

std::string K4RAgainstVO::getName(int round) const {
    if (isLeague()) {
        const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
        // An unknown league shows its raw index instead of a name.
        return LM::getText("roundInfo_", {round, league ? league->leagueName : leagueIndex});
    }
    if (isCup()) {
        const K4RCupVO* cup = cupRow(cupID);
        const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        // The pointer stays null without a career, and the optional behind it may be empty; in
        // both cases the round name is left blank.
        const std::optional<K4RCupStatus>* state = nullptr;
        if (career) state = isNationalCup() ? &career->nationalCupStatus : &career->leagueCupStatus;
        const std::string roundName =
            state && state->has_value() ? K4RUtil::getCupRoundName(**state, round, false) : std::string();
        return (cup ? cup->name : std::string()) + " " + roundName;
    }
    if (isEvent()) return LM::getText("eventMatch");
    return {};
}
