/*
 * Turns a slot index into a record name, reads the slot's summary through it, and sets up shared
 * career state before a scene change. Both entry paths write the slot index and tutorial flag
 * first and only then schedule the scene. The state lives in static stores, so the delayed call
 * captures nothing of the slot.
 */
#include "ui/SaveSlotRender.h"

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"

namespace {

std::string slotName(int dex) {
    return K4RGlobalCookie::getNameBySlotIndex(dex);
}

}  // namespace

bool SaveSlotRender::hasData() const {
    return K4RGlobalCookie::getData(slotName(dex)).has_value();
}

std::string SaveSlotRender::title() const {
    const auto record = K4RGlobalCookie::getData(slotName(dex));
    if (!record) return "no data";
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex);
    // The season is stored from zero: a stored 0 reads "season 1". An unknown league index shows
    // as "-".
    return record->playerName + " - season " + std::to_string(record->season + 1) + " (" +
           (league ? league->leagueName : std::string("-")) + ")";
}

void SaveSlotRender::onLoad() {
    if (!hasData()) return;
    Cookie::setCurrentSlotIndex(dex);
    Cookie::setIsTutoDone(true);
    K4RGlobalCookie::setLastUsedDataName(slotName(dex));
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, LOAD_DELAY);
}

void SaveSlotRender::onNew() {
    Cookie::setIsTutoDone(false);
    K4RGlobalCookie::setLastUsedDataName("");
    Cookie::setNation(0);
    CreateLeagueSession::reset();
    // Set after the reset, so the reset cannot undo it.
    CreateLeagueSession::isNewLeague = true;
    Cookie::setCurrentSlotIndex(dex);
    DelayCall::call([] { loadSceneByName(SceneNames::INIT_SCENE); }, LOAD_DELAY);
}
