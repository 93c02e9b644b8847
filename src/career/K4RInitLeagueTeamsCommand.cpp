/*
 * Seeds the current career's league table from the team configuration, doing nothing without a
 * career or a team list; it appends without clearing, so a second run would duplicate rows.
 */
#include "career/K4RInitLeagueTeamsCommand.h"

#include "career/K4RGlobalCookie.h"
#include "career/config/K4RTeamsConfigProxy.h"

void K4RInitLeagueTeamsCommand::excute() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    const auto* teams = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(record->leagueIndex);
    if (!teams) return;
    for (const K4RTeamVO* team : *teams)
        record->leagueTeamsStatus.push_back(K4RTeamStatusVO{team->teamID});
}
