/*
 * Brings the career hub up and runs its start-up pop-ups. awake makes a career current or leaves
 * for another scene, and start does the per-visit setup and asks for the first plan. Each plan
 * leads to one step: a season-end result hides the hub and comes back through continueQueue, which
 * asks for a new plan, while the other steps end the run. The shown flags in the career carry
 * progress from one plan to the next.
 */
#include "ui/hub/LeagueMainView.h"

#include <string>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/OfferUtil.h"
#include "controls/SkillUtil.h"
#include "core/GameConfig.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "services/LM.h"
#include "services/VibrationInit.h"
#include "ui/career/ContractResultView.h"
#include "ui/career/CupResultView.h"
#include "ui/career/LeagueResultView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/SwitchSceneMask.h"
#include "ui/framework/TopBar.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/PreRateView.h"
#include "ui/hub/RateAlert.h"
#include "ui/match/ExpAddView.h"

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
    // True means that a career is current, not that it was saved. After a failed save the name
    // stays unremembered, so the next wake comes through here and tries again.
    if (!K4RGlobalCookie::currentLeagueData()) return false;
    if (K4RGlobalCookie::hasUnsavedChanges() && !K4RGlobalCookie::saveCurrentLeague()) return true;
    K4RGlobalCookie::setLastUsedDataName(K4RGlobalCookie::current_data_name());
    return true;
}

void fadeMask(float delay) {
    if (SwitchSceneMask* mask = SwitchSceneMask::create()) mask->fadeOut(delay);
}

// A one-button message whose confirm pays a gift, marks it and saves once.
void giftMessage(const char* key, std::function<void(K4RGlobalStatusVO&)> pay) {
    Alert::create(
        LM::getText(key),
        [pay = std::move(pay)] {
            // Fetched when the player confirms, not when the message opens. The gift and its flag
            // go into the same save, so the stored career does not hold one without the other. The
            // mask fades even when there is no career to pay.
            if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
                pay(*career);
                K4RGlobalCookie::saveCurrentLeague();
            }
            fadeMask(LeagueMainView::MASK_DELAY);
        },
        nullptr, false);
}

}  // namespace

void LeagueMainView::awake() {
    if (!wakeCareer()) {
        // Nothing of the hub may start on no career; the scene load follows at the end of the frame.
        for (engine::Transform* child : transform()->children())
            child->gameObject()->setActive(false);
        return;
    }
    // The choices live only until the career is on disk.
    if (!K4RGlobalCookie::lastUsedDataName().empty()) CreateLeagueSession::reset();
    if (engine::World::current()->developerMode()) GameConfig::debugOn = true;
    K4REnergyControler::init();
    SkillUtil::setOldExpToNew();
}

// Tries the sources in order: the remembered slot, a career still in memory, then a new one from
// the choices. A remembered slot that fails to load does not fall through to the others, so no new
// career is started in its place.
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
    // A club of 0 means that no choice was made, so there is nothing to build a career from.
    if (!Cookie::isTutoDone() || CreateLeagueSession::club == 0) {
        leaveFor(SceneNames::INIT_SCENE);
        return false;
    }
    K4RGlobalSim::instance().init(CreateLeagueSession::club, CreateLeagueSession::nation,
                                  CreateLeagueSession::playerName, Cookie::currentSlotIndex());
    // init's outcome is judged by whether a career is now current.
    if (K4RGlobalCookie::currentLeagueData()) return true;
    leaveFor(SceneNames::INIT_SCENE);
    return false;
}

void LeagueMainView::leaveFor(const char* scene) {
    // Recorded so that start can tell that the hub is being left.
    _leavingFor = scene;
    loadSceneByName(scene);
}

void LeagueMainView::start() {
    // awake switches off only the children, so this component can still start and has to stop
    // itself here.
    if (_leavingFor) return;
    engine::Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    engine::Time::setTimeScale(1);
    // Must come before the queue runs, because the daily award compares this count.
    startNum += 1;
    TopBar::create();
    if (Cookie::vibrationOn()) VibrationInit::init();
    // A training run's experience that no foot took (the app ended on its screen) is offered first; the
    // screen returns to the hub, whose queue then runs.
    if (ExpAddView::hasWaitingExp()) {
        ExpAddView::create(true);
        return;
    }
    // Asks for no fade, so a first run with nothing due ends in NONE and leaves the mask alone.
    checkNeedShowOtherView(false, false);
}

void LeagueMainView::checkNeedShowOtherView(bool showFadeEffect, bool noFadeDelay) {
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Offers are generated before the facts are read, so a new one can already count for the
    // transfer hint. The career pointer is fetched again afterwards instead of being carried
    // across the call.
    OfferUtil::tryGenerate();
    career = K4RGlobalCookie::currentLeagueData();
    const HubStartPlan plan = hubStartPlan(HubStartFacts::read(career), showFadeEffect);
    if (plan.transferWindowHint) {
        Alert::create(LM::getText("transferWindowHint"), nullptr, nullptr, false);
        career->shownTransferWindowHint = true;  // saved with the next save
    }
    act(plan.step, noFadeDelay);
}

void LeagueMainView::act(HubStartStep step, bool noFadeDelay) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Only the season-end screens receive this. The other steps do not resume the queue.
    auto onContinue = whileAlive(this, [](LeagueMainView& self) { self.continueQueue(); });
    switch (step) {
        case HubStartStep::LEAGUE_RESULT:
            hideForResult();
            showUnlessOpened(LeagueResultView::create(onContinue) != nullptr, "league result");
            break;
        case HubStartStep::LEAGUE_CUP_RESULT:
            hideForResult();
            // The cup status is read unchecked, here and in the national case: the plan picks
            // these steps only when the career holds that cup.
            showUnlessOpened(CupResultView::create(onContinue, career->leagueCupStatus->cupID) != nullptr,
                             "league cup result");
            break;
        case HubStartStep::NATION_CUP_RESULT:
            hideForResult();
            showUnlessOpened(CupResultView::create(onContinue, career->nationalCupStatus->cupID) != nullptr,
                             "national cup result");
            break;
        case HubStartStep::CONTRACT_RESULT:
            hideForResult();
            showUnlessOpened(ContractResultView::create(onContinue) != nullptr, "contract result");
            break;
        case HubStartStep::FREE_REFILL_ENERGY:
            giftMessage("freeRefillEnergy", [](K4RGlobalStatusVO& c) {
                K4REnergyControler::addEnergy(K4REnergyControler::TOTAL_ENERGY(), false);
                // This flag keeps the plan from choosing the refill again, even when energy is
                // back at 0.
                c.freeRefillEnergy = true;
            });
            break;
        case HubStartStep::FREE_GEMS:
            giftMessage("freeGems", [](K4RGlobalStatusVO& c) {
                K4RGemUtil::updateGem(FREE_GEMS, false);
                c.givenFreeGems = true;
            });
            break;
        case HubStartStep::DAILY_AWARD:
            DailyAwardResultView::create(false, nullptr);
            break;
        case HubStartStep::RATE:
            fadeMask(MASK_DELAY);
            RateAlert::create();
            break;
        case HubStartStep::PRE_RATE:
            fadeMask(MASK_DELAY);
            PreRateView::create();
            break;
        case HubStartStep::FADE:
            // After a result screen noFadeDelay is true and the delay is 0.1; otherwise it is 0.5.
            fadeMask(noFadeDelay ? MASK_DELAY : MASK_DELAY_SLOW);
            break;
        case HubStartStep::NONE:
            break;
    }
}

// Called before the result screen is created, so a failed creation has to be undone by
// showUnlessOpened.
void LeagueMainView::hideForResult() {
    gameObject()->setActive(false);
}

void LeagueMainView::showUnlessOpened(bool opened, const char* screen) {
    if (opened) return;
    // The queue stops here: asked again, it would pick the same screen.
    engine::Log::error(std::string("hub: the ") + screen + " screen could not open; the hub shows again");
    gameObject()->setActive(true);
}

// Shows the hub first, then plans again. If another result is due, act hides it once more; if
// nothing else is, the requested fade ends the run.
void LeagueMainView::continueQueue() {
    gameObject()->setActive(true);
    checkNeedShowOtherView(true, true);
}
