/*
 * Selects a career when the page starts, shows its next fixture and wires the buttons to the other
 * screens. awake must find the text and bind the clicks before start selects the career, because
 * refreshView writes to that text. refreshView reads whatever career K4RGlobalCookie holds as
 * current, and when none could be selected the text stays as the layout has it.
 */
#include "ui/hub/MainView.h"

#include <optional>
#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/KickSession.h"
#include "engine/core/Log.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/career/FixtureView.h"
#include "ui/career/TableView.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/TempSettingView.h"

using namespace screen_parts;

namespace {

// The remembered career, else a test career in the test slot while that slot is free.
bool careerForTheDeveloper() {
    const std::string remembered = K4RGlobalCookie::lastUsedDataName();
    if (!remembered.empty()) return K4RGlobalCookie::setCurrentLeauge(remembered);
    if (K4RGlobalCookie::haveDataInSlot(MainView::TEST_SLOT)) {
        // The message adds one to the index, so TEST_SLOT 1 is logged as slot 2.
        engine::Log::error("no test career: slot " + std::to_string(MainView::TEST_SLOT + 1) + " holds one");
        return false;
    }
    K4RGlobalSim::instance().init(MainView::TEST_CLUB, MainView::TEST_NATION, MainView::TEST_PLAYER,
                                  MainView::TEST_SLOT);
    // Success means that a current career now exists, which is what refreshView needs.
    return K4RGlobalCookie::currentLeagueData() != nullptr;
}

std::string teamName(int id) {
    // An id without a team entry is shown as its number, so an unknown team 57 reads "57".
    const K4RTeamVO* t = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
    return t ? t->name : std::to_string(id);
}

}  // namespace

void MainView::awake() {
    againstTxt = part<engine::Text>(*this, "againstTxt");
    onClick(this, "buttons/settingBtn", &MainView::onSetting);
    onClick(this, "buttons/replayBtn", &MainView::onReplay);
    onClick(this, "buttons/playBtn", &MainView::onPlay);
    onClick(this, "buttons/tableBtn", &MainView::onTable);
    onClick(this, "buttons/fixtureBtn", &MainView::onFixture);
    onClick(this, "buttons/chooseTeamBtn", &MainView::onChooseTeam);
}

void MainView::start() {
    if (careerForTheDeveloper()) refreshView();
}

void MainView::refreshView() {
    if (!K4RGlobalCookie::currentLeagueData()) return;
    // An empty result is a normal outcome: no fixture is left to play, and the text says so
    // instead of naming two teams.
    const std::optional<K4RAgainstVO> f = K4RGlobalSim::instance().getNextEnableMatch(true);
    setText(againstTxt, f ? teamName(f->team1) + " vs " + teamName(f->team2) : "league and cup all done!");
}

void MainView::onSetting() {
    TempSettingView::create();
}

void MainView::onReplay() {
    KickSession::isReplay = true;
    KickSession::mode = KickGameMode::REPLAY;
}

void MainView::onTable() {
    TableView::create(0, nullptr);
}

void MainView::onFixture() {
    FixtureView::create(nullptr, 0);
}

void MainView::onChooseTeam() {
    ChooseTeamView::create([](int team) { engine::Log::debug("Choose Team " + std::to_string(team)); },
                           false);
}
