/*
 * Switches between a panel of leagues and a panel of clubs, and reports the player's choice
 * through one callback. Choosing a league fills the club list; a club cell's message then reaches
 * onChooseTeam, which opens the contract. An accepted contract or the close button destroys the
 * browser and calls back. Declining the contract leaves the browser open for another choice.
 */
#include "ui/career/ChooseTeamView.h"

#include <utility>

#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/career/ContractView.h"
#include "ui/career/TeamRenderForTransfer.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// A hidden panel stays in place with alpha 0. It must also stop blocking raycasts, or it could
// catch taps meant for the other panel.
void showPanel(engine::CanvasGroup* panel, bool on) {
    if (!panel) return;
    panel->alpha = on ? 1.0f : 0.0f;
    panel->setInteractable(on);
    panel->blocksRaycasts = on;
}

}  // namespace

ChooseTeamView* ChooseTeamView::create(std::function<void(int)> callBack, bool justForView) {
    auto* view = HubLayouts::create<ChooseTeamView>(LAYOUT);
    if (!view) return nullptr;
    view->callBack = std::move(callBack);
    view->justForView = justForView;
    return view;
}

void ChooseTeamView::awake() {
    leaguePart = part<engine::CanvasGroup>(*this, "leaguePart");
    teamPart = part<engine::CanvasGroup>(*this, "teamPart");
    choosedLeagueTxt = part<engine::Text>(*this, "teamPart/title");
    vList = part<SimpleVList>(*this, "leaguePart/scroll/viewport/content");
    _teamList = part<SimpleVList>(*this, "teamPart/scroll/viewport/content");
    onClick(this, "teamPart/backBtn", &ChooseTeamView::onBack);
    onClick(this, "closeBtn", &ChooseTeamView::onClose);
}

void ChooseTeamView::start() {
    if (SimpleVList* l = vList.get())
        l->setDataProvider(DataProviderUtil::make(K4RLeagueConfProxy::instance().getLeagueVOList()));
    // The leagues come first, so the club panel starts hidden until onChooseLeague shows it.
    showPanel(teamPart.get(), false);
}

SimpleVList* ChooseTeamView::teamList() const {
    return _teamList.get();
}

void ChooseTeamView::onChooseLeague(const std::string& leagueDex) {
    showPanel(leaguePart.get(), false);
    showPanel(teamPart.get(), true);
    if (SimpleVList* l = _teamList.get()) {
        l->setDataProvider(
            DataProviderUtil::make(K4RTeamsConfigProxy::instance().getInitTeamsInLeague(leagueDex)));
        l->refreshNow();
    }
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(leagueDex);
    // An index without a league clears the title, so the previous league's name does not stay over
    // the new list.
    setText(choosedLeagueTxt, league ? league->leagueName : "");
}

void ChooseTeamView::onBack() {
    showPanel(teamPart.get(), false);
    showPanel(leaguePart.get(), true);
    // The clubs are dropped on the way back, so the next league does not open on the old ones.
    if (SimpleVList* l = _teamList.get()) l->setDataProvider(nullptr);
}

void ChooseTeamView::onChooseTeam(const K4RTeamVO& team) {
    if (justForView) return;
    // The callback keeps the id rather than the reference, since the answer may come after this
    // call has returned.
    const int teamID = team.teamID;
    ContractView::create(teamID, whileAlive(this, [teamID](ChooseTeamView& view, bool accepted) {
                             // The browser may have been closed while the contract was open;
                             // without this check the callback's 0 could be followed by a team id.
                             if (!accepted || view.gameObject()->isDestroyPending()) return;
                             view.world().destroy(view.gameObject());
                             callOnce(view.callBack, teamID);
                         }));
}

void ChooseTeamView::onClose() {
    // A second press in the same frame, or one after an accepted contract, reports nothing.
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
    callOnce(callBack, 0);
}

void ChooseTeamView::onDestroy() {
    // A browser destroyed in some other way, such as with its scene, drops the callback without
    // calling it.
    callBack = nullptr;
}

bool ChooseTeamView::onMessage(std::string_view message, const void* argument) {
    // The argument carries no type, so the sender of this message must pass a K4RTeamVO; other
    // messages are left unhandled.
    if (message != TeamRenderForTransfer::CHOOSE_MESSAGE || !argument) return false;
    onChooseTeam(*static_cast<const K4RTeamVO*>(argument));
    return true;
}
