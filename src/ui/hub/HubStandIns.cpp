/*
 * Supplies simple openers for screens the hub asks for. Most only log a warning; the three result
 * openers also mark their result as shown, save the career and call onContinue, and prepareMatch
 * opens a real view.
 */
#include "ui/hub/HubStandIns.h"

#include <optional>
#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "engine/core/Log.h"
#include "ui/MatchStarts.h"
#include "ui/framework/Callbacks.h"
#include "ui/match/PrepareMatchView.h"

namespace {

void notBuilt(const char* screen) {
    engine::Log::warning(std::string(screen) + " is not built yet");
}

// A season-end result counts as shown, so that the queue goes on to the next.
void shown(bool K4RGlobalStatusVO::*flag, std::function<void()>& onContinue) {
    if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
        career->*flag = true;
        K4RGlobalCookie::saveCurrentLeague();
    }
    callOnce(onContinue);
}

}  // namespace

void HubStandIns::leagueResult(std::function<void()> onContinue) {
    notBuilt("LeagueResultView");
    shown(&K4RGlobalStatusVO::shownLeagueResult, onContinue);
}

void HubStandIns::cupResult(int cupID, std::function<void()> onContinue) {
    notBuilt("CupResultView");
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // The ID decides which flag is set: with a national cup of ID 7, cupResult(7) marks the
    // national result, and any other ID marks the league cup's.
    const bool national = career && career->nationalCupStatus && career->nationalCupStatus->cupID == cupID;
    shown(national ? &K4RGlobalStatusVO::shownNationCupResult : &K4RGlobalStatusVO::shownLeagueCupResult,
          onContinue);
}

void HubStandIns::contractResult(std::function<void()> onContinue) {
    notBuilt("ContractResultView");
    shown(&K4RGlobalStatusVO::shownContractResult, onContinue);
}

void HubStandIns::rate() {
    notBuilt("RateAlert");
}

void HubStandIns::preRate() {
    notBuilt("PreRateView");
}

void HubStandIns::prepareMatch() {
    PrepareMatchView::create(nullptr, nullptr);
}

void HubStandIns::settings() {
    notBuilt("TempSettingView");
}

void HubStandIns::contract() {
    notBuilt("ContractView");
}

void HubStandIns::offers() {
    notBuilt("OfferListView");
}
