#include "ui/hub/SaveSlotRender.h"

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "services/LM.h"

using SlotState = K4RGlobalCookie::SlotState;

namespace {

std::string careerTitle(const K4RGlobalStatusVO& record) {
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(record.leagueIndex);
    return record.playerName + " - " + LM::getText("seasonAndYear_", {record.season + 1}) + " (" +
           (league ? league->leagueName : std::string("-")) + ")";
}

bool anySlotHolds() {
    for (int slot = 0; slot < static_cast<int>(K4RGlobalCookie::DATA_NAMES.size()); ++slot) {
        if (K4RGlobalCookie::haveDataInSlot(slot)) return true;
    }
    return false;
}

}  // namespace

SlotOffer SlotOffer::of(SlotState state) {
    switch (state) {
        case SlotState::Career:
            return {true, true, false};
        case SlotState::Empty:
        case SlotState::Damaged:
            return {false, false, true};
        case SlotState::CannotReadNow:
            break;
    }
    return {};
}

std::string SaveSlotRender::title() const {
    const K4RGlobalCookie::SlotRead slot = read();
    switch (slot.state) {
        case SlotState::Career:
            return careerTitle(*slot.record);
        case SlotState::Damaged:
            return LM::getText("no_data") + " - " + LM::getText("slotDamaged");
        case SlotState::CannotReadNow:
            return LM::getText("slotUnreadable");
        case SlotState::Empty:
            break;
    }
    return LM::getText("no_data");
}

bool SaveSlotRender::onLoad() {
    if (!offer().load) return false;
    Cookie::setCurrentSlotIndex(dex);
    Cookie::setIsTutoDone(true);
    K4RGlobalCookie::setLastUsedDataName(fileName());
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, LOAD_DELAY);
    return true;
}

bool SaveSlotRender::onNew() {
    if (!offer().newCareer) return false;
    Cookie::setIsTutoDone(false);
    K4RGlobalCookie::setLastUsedDataName("");
    Cookie::setNation(0);
    CreateLeagueSession::reset();
    CreateLeagueSession::isNewLeague = true;
    Cookie::setCurrentSlotIndex(dex);
    // The career played before is not the one the hub will make: its last changes go to its own slot now,
    // and it is no longer current.
    if (K4RGlobalCookie::hasUnsavedChanges()) K4RGlobalCookie::saveCurrentLeague();
    K4RGlobalCookie::clearCurrentLeagueData();
    DelayCall::call([] { loadSceneByName(SceneNames::INIT_SCENE); }, LOAD_DELAY);
    return true;
}

bool SaveSlotRender::deleteSlot() {
    if (!offer().del) return false;
    if (K4RGlobalCookie::lastUsedDataName() == fileName()) K4RGlobalCookie::setLastUsedDataName("");
    K4RGlobalCookie::Delete(fileName(), dex);
    if (!anySlotHolds()) Cookie::setIsTutoDone(false);
    return true;
}
