#include "ui/hub/HubStandIns.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/MatchStarts.h"
#include "ui/match/PrepareMatchView.h"

namespace {

void notBuilt(const char* screen) {
    engine::Log::warning(std::string(screen) + " is not built yet");
}

}  // namespace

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
