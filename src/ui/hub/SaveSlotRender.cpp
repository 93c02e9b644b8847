/*
 * Shows one save slot as a row with its title and its load, new and delete buttons. The slot's
 * state decides through SlotOffer which actions are open; refreshView sets the buttons by it, and
 * the actions ask it again before they change anything. Loading and starting anew first record the
 * chosen slot in Cookie and K4RGlobalCookie and then change scene through leaveFor. Deleting goes
 * through a confirmation and redraws the row.
 */
#include "ui/hub/SaveSlotRender.h"

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/LM.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/StageLoading.h"

using SlotState = K4RGlobalCookie::SlotState;

namespace {

std::string careerTitle(const K4RGlobalStatusVO& record) {
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(record.leagueIndex);
    // The season is stored from 0 and shown from 1; a league that is not found reads "-".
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

// A career can be loaded or deleted but not started over; an empty or damaged slot takes a new
// career. A slot that cannot be read just now offers nothing, since a career may still be in it.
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
    // Read once, so that the state and the record belong together. The record is dereferenced only
    // in the Career case.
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

// The button needs a handler without a result, while onLoad tells its caller whether the load went
// ahead. onNewTap does the same for onNew.
void SaveSlotRender::onLoadTap() {
    onLoad();
}

void SaveSlotRender::onNewTap() {
    onNew();
}

bool SaveSlotRender::onLoad() {
    if (!offer().load) return false;
    // The slot and the file name are set before the scene change, so the next scene finds them in
    // place.
    Cookie::setCurrentSlotIndex(dex);
    Cookie::setIsTutoDone(true);
    K4RGlobalCookie::setLastUsedDataName(fileName());
    leaveFor(SceneNames::LEAGUE_SCENE);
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
    // Comes after the save, because clearing first would drop the changes still to be written.
    K4RGlobalCookie::clearCurrentLeagueData();
    leaveFor(SceneNames::INIT_SCENE);
    return true;
}

bool SaveSlotRender::deleteSlot() {
    if (!offer().del) return false;
    // The last used name is dropped if it points at this slot, so that it does not name a deleted
    // career.
    if (K4RGlobalCookie::lastUsedDataName() == fileName()) K4RGlobalCookie::setLastUsedDataName("");
    K4RGlobalCookie::Delete(fileName(), dex);
    // Asked after the deletion, or this slot would still count. With no career left the tutorial
    // is due again.
    if (!anySlotHolds()) Cookie::setIsTutoDone(false);
    return true;
}

void SaveSlotRender::awake() {
    using namespace screen_parts;
    newBtn = onClick(this, "newBtn", &SaveSlotRender::onNewTap);
    delBtn = onClick(this, "delBtn", &SaveSlotRender::onDel);
    loadBtn = onClick(this, "loadBtn", &SaveSlotRender::onLoadTap);
    nameTxt = part<engine::Text>(*this, "title/nameTxt");
    titleImg = part<engine::Image>(*this, "title");
}

void SaveSlotRender::start() {
    refreshView();
}

void SaveSlotRender::refreshView() {
    const SlotOffer o = offer();
    // The colour follows whether the slot can be loaded, so damaged and unreadable slots look like
    // empty ones and differ by their title.
    const engine::Color colour = o.load ? haveDataColor : noDataColor;
    screen_parts::setText(nameTxt, title());
    if (engine::Text* t = nameTxt.get()) t->color = colour;
    if (engine::Image* img = titleImg.get()) img->color = colour;
    if (engine::Button* b = loadBtn.get()) b->setInteractable(o.load);
    if (engine::Button* b = delBtn.get()) b->setInteractable(o.del);
    if (engine::Button* b = newBtn.get()) b->setInteractable(o.newCareer);
}

void SaveSlotRender::onDel() {
    if (!offer().del) return;
    Alert* alert = Alert::create(LM::getText("delDataAlert"),
                                 whileAlive(this,
                                            [](SaveSlotRender& s) {
                                                // Deletion waits for the confirmation, and
                                                // deleteSlot checks the offer again because the slot
                                                // may have changed meanwhile. The row is redrawn
                                                // whether or not it deleted.
                                                s.deleteSlot();
                                                s.refreshView();
                                            }),
                                 nullptr, true);
    if (alert) alert->setTextColor(engine::Color::red);
}

// The screen takes no second tap; the loading screen covers the second it waits.
void SaveSlotRender::leaveFor(const char* scene) {
    if (auto* canvas = getComponentInParent<engine::Canvas>()) canvas->hitTesting = false;
    StageLoading::create(LM::getText("loading"), true);
    // The lambda keeps the bare pointer, so the name must outlive the delay; the callers pass
    // SceneNames constants. It does not touch this object and so needs no whileAlive.
    DelayCall::call([scene] { loadSceneByName(scene); }, LOAD_DELAY);
}
