/*
 * Lists the clubs a new career may begin with, lets the keys step through them, and records the
 * confirmed one. The list is built once at start from CreateLeagueSession::nation, so the nation
 * has to be recorded before this view starts. The choice travels to the hub through
 * CreateLeagueSession's static fields, which outlive the scene load.
 */
#include "ui/ChooseFirstClubView.h"

#include "career/CreateLeagueSession.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"

namespace {

void addClubsOf(const LeagueVO& league, StandInChoice& choice) {
    const auto* teams = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(league.index);
    if (!teams) return;
    for (const K4RTeamVO* team : *teams)
        choice.options.push_back({team->teamID, team->name});
}

// A league counts as lowest when it relegates no teams (downTeamNum 0). Nation 0 acts as a
// wildcard that matches every nation.
void addLowestLeagues(StandInChoice& choice, int nation) {
    for (const LeagueVO* league : K4RLeagueConfProxy::instance().getLeagueVOList()) {
        if (league->downTeamNum == 0 && (nation == 0 || league->nationID == nation))
            addClubsOf(*league, choice);
    }
}

}  // namespace

ChooseFirstClubView* ChooseFirstClubView::create() {
    return open<ChooseFirstClubView>("ChooseFirstClubView");
}

void ChooseFirstClubView::start() {
    addLowestLeagues(_choice, CreateLeagueSession::nation);
    if (_choice.options.empty()) addLowestLeagues(_choice, 0);
    show();
}

void ChooseFirstClubView::show() {
    const StandInChoice::Option* o = _choice.current();
    setText("Your first club: " + (o ? o->label : std::string("-")) + "\n< >  Return to choose");
}

void ChooseFirstClubView::readKeys() {
    if (_choice.readKeys()) show();
    if (!confirmPressed()) return;
    if (const StandInChoice::Option* o = _choice.current()) choose(o->id);
}

void ChooseFirstClubView::choose(int club) {
    // A closed view ignores further choices, so the scene is requested once.
    if (closed()) return;
    CreateLeagueSession::club = club;
    if (CreateLeagueSession::playerName.empty())
        CreateLeagueSession::playerName = GameConfig::DEFAULT_PLAYER_NAME;
    // The hub reopens the replay list when it finds REPLAY mode, so the mode is set before its
    // scene loads.
    KickSession::mode = KickGameMode::LEAGUE;
    close();
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}
