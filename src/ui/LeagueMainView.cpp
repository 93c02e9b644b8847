/*
 * Settles which career the hub shows, then displays its club, season and round and starts the next
 * fixture on confirm. awake must leave a current career behind or set _leaving, and start,
 * readKeys and nextMatch all respect that flag. Once it is set, the view waits for the scene
 * change and takes no more input.
 */
#include "ui/LeagueMainView.h"

#include <optional>
#include <string>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "ui/replay/ReplayListView.h"

namespace {

void leaveFor(const char* scene, bool& leaving) {
    leaving = true;
    loadSceneByName(scene);
}

}  // namespace

void LeagueMainView::awake() {
    StandInView::awake();
    const std::string remembered = K4RGlobalCookie::lastUsedDataName();
    // With nothing remembered, a new career needs a finished tutorial and a chosen club, where
    // club 0 means none. So a finished tutorial with club 12 creates the career, while club 0 goes
    // back to the init scene.
    if (remembered.empty() && (!Cookie::isTutoDone() || CreateLeagueSession::club == 0)) {
        leaveFor(SceneNames::INIT_SCENE, _leaving);
        return;
    }
    if (remembered.empty())
        K4RGlobalSim::instance().init(CreateLeagueSession::club, CreateLeagueSession::nation,
                                      CreateLeagueSession::playerName, Cookie::currentSlotIndex());
    else
        K4RGlobalCookie::setCurrentLeauge(remembered);
    // A career that could not be made or read leaves nothing for the hub to show.
    if (!K4RGlobalCookie::currentLeagueData()) {
        leaveFor(SceneNames::INIT_SCENE, _leaving);
        return;
    }
    if (engine::World::current()->developerMode()) GameConfig::debugOn = true;
    K4REnergyControler::init();
}

void LeagueMainView::start() {
    engine::Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    engine::Time::setTimeScale(1);
    // Counted before the _leaving check, so a start that is already on its way out counts too.
    startNum += 1;
    if (_leaving) return;
    show();
    // Back from watching a saved replay: its list again.
    if (KickSession::mode == KickGameMode::REPLAY) ReplayListView::create(false);
}

void LeagueMainView::show() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(career->myClub);
    // The season is stored from zero, so season 0 reads "season 1"; the round is shown as stored.
    // A club missing from the configuration shows as "-".
    setText((club ? club->name : std::string("-")) + "  season " + std::to_string(career->season + 1) +
            ", round " + std::to_string(career->round) + "\nReturn: next match    P: replays");
}

void LeagueMainView::readKeys() {
    // While the replay list is open the hub ignores keys, so a Return meant for the list does not
    // also start a match.
    if (_leaving || world().findObjectOfType<ReplayListView>()) return;
    if (engine::Input::getKeyDown(engine::KeyCode::P))
        ReplayListView::create(false);
    else if (confirmPressed())
        nextMatch();
}

void LeagueMainView::nextMatch() {
    if (_leaving || !K4RGlobalCookie::currentLeagueData()) return;
    std::optional<K4RAgainstVO> fixture = K4RGlobalSim::instance().getNextEnableMatch(true);
    // No fixture left means the season has ended; _leaving stays false, so the replay list can
    // still be opened.
    if (!fixture) {
        setText("The season is over.");
        return;
    }
    if (onNextMatch) {
        // Set before the call so that a second press cannot start the fixture twice. Without a
        // hook the flag stays down and the hub remains usable.
        _leaving = true;
        onNextMatch(std::move(*fixture));
    }
}
