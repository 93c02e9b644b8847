#include "ui/hub/LeagueMainView.h"

#include <optional>
#include <string>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/GameConfig.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/MatchStarts.h"

namespace {

bool anySlotHolds() {
    for (int slot = 0; slot < static_cast<int>(K4RGlobalCookie::DATA_NAMES.size()); ++slot) {
        if (K4RGlobalCookie::haveDataInSlot(slot)) return true;
    }
    return false;
}

// A new career whose first save failed is still current, with no slot remembered: it is saved again rather
// than replaced by a second career from the same choices.
bool keepUnrememberedCareer() {
    if (!K4RGlobalCookie::currentLeagueData()) return false;
    if (K4RGlobalCookie::hasUnsavedChanges() && !K4RGlobalCookie::saveCurrentLeague()) return true;
    K4RGlobalCookie::setLastUsedDataName(K4RGlobalCookie::current_data_name());
    return true;
}

}  // namespace

void LeagueMainView::awake() {
    StandInView::awake();
    if (!wakeCareer()) return;
    // The choices live only until the career is on disk.
    if (!K4RGlobalCookie::lastUsedDataName().empty()) CreateLeagueSession::reset();
    if (engine::World::current()->developerMode()) GameConfig::debugOn = true;
    K4REnergyControler::init();
}

bool LeagueMainView::wakeCareer() {
    const std::string remembered = K4RGlobalCookie::lastUsedDataName();
    if (!remembered.empty()) {
        if (K4RGlobalCookie::setCurrentLeauge(remembered)) return true;
        // The remembered slot no longer reads (gone, or damaged and moved aside).
        engine::Log::error("the remembered career " + remembered + " does not load");
        leaveFor(anySlotHolds() ? SceneNames::SLOTS_SCENE : SceneNames::INIT_SCENE);
        return false;
    }
    if (keepUnrememberedCareer()) return true;
    if (!Cookie::isTutoDone() || CreateLeagueSession::club == 0) {
        leaveFor(SceneNames::INIT_SCENE);
        return false;
    }
    K4RGlobalSim::instance().init(CreateLeagueSession::club, CreateLeagueSession::nation,
                                  CreateLeagueSession::playerName, Cookie::currentSlotIndex());
    if (K4RGlobalCookie::currentLeagueData()) return true;
    leaveFor(SceneNames::INIT_SCENE);
    return false;
}

void LeagueMainView::leaveFor(const char* scene) {
    _leavingFor = scene;
    loadSceneByName(scene);
}

void LeagueMainView::start() {
    if (_leavingFor) return;
    engine::Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    engine::Time::setTimeScale(1);
    startNum += 1;
    checkNeedShowOtherView(false, false);
    show();
}

void LeagueMainView::checkNeedShowOtherView(bool showFadeEffect, bool /*noFadeDelay*/) {
    const HubStartPlan plan =
        hubStartPlan(HubStartFacts::read(K4RGlobalCookie::currentLeagueData()), showFadeEffect);
    (void)plan;
}

void LeagueMainView::show() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(career->myClub);
    setText((club ? club->name : std::string("-")) + "  season " + std::to_string(career->season + 1) +
            ", round " + std::to_string(career->round) + "\nReturn: next match");
}

void LeagueMainView::readKeys() {
    if (!_leavingFor && confirmPressed()) nextMatch();
}

void LeagueMainView::nextMatch() {
    if (_leavingFor || !K4RGlobalCookie::currentLeagueData()) return;
    std::optional<K4RAgainstVO> fixture = K4RGlobalSim::instance().getNextEnableMatch(true);
    if (!fixture) {
        setText("The season is over.");
        return;
    }
    if (MatchStarts::startLeague(std::move(*fixture), {})) _leavingFor = SceneNames::KICK_SCENE;
}
