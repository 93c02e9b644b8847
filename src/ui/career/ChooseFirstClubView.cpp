/*
 * Draws the clubs offered to the session's nation, lists them, and turns a signed contract into
 * the start of the league scene. A tap on a cell opens the contract; its signing comes back to the
 * cell, which finds the chooser among its parents and passes on the club id and player name. The
 * nation must be in CreateLeagueSession before start runs, since the draw reads it there.
 */
#include "ui/career/ChooseFirstClubView.h"

#include "career/CreateLeagueSession.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamVO.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/FirstClubDraw.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// The nation chooser's callback opens this view again, so the two screens alternate until a nation
// with clubs is chosen.
void chooseAgain() {
    ChooseNationView::create([] { ChooseFirstClubView::create(); });
}

}  // namespace

ChooseFirstClubView* ChooseFirstClubView::create() {
    return HubLayouts::create<ChooseFirstClubView>(LAYOUT);
}

void ChooseFirstClubView::awake() {
    list = part<SimpleVList>(*this, "Panel/list");
}

void ChooseFirstClubView::start() {
    refreshView();
}

void ChooseFirstClubView::refreshView() {
    res = drawFirstClubs(FirstClubTables::fromConfig(), CreateLeagueSession::nation);
    // An empty draw would leave a list with nothing to tap, so this view is removed and the player
    // is sent back to the nations.
    if (res.empty()) {
        engine::Log::error("no first club for nation " + std::to_string(CreateLeagueSession::nation));
        world().destroy(gameObject());
        chooseAgain();
        return;
    }
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(res));
}

void ChooseFirstClubView::onChooseClub(int id, const std::string& playerName) {
    // Only the first signing counts; a later one must not overwrite the stored club or schedule
    // the scene twice.
    if (_chosen) return;
    _chosen = true;
    CreateLeagueSession::club = id;
    CreateLeagueSession::playerName = playerName;
    if (auto* slide = part<UISlideEffect>(*this, "Panel")) {
        slide->hide(SlideDirection::leftToRight, true);
    } else {
        world().destroy(gameObject());
    }
    KickSession::mode = KickGameMode::LEAGUE;
    // The lambda captures nothing, because the view may be gone when the delay ends.
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, HUB_AFTER);
}

void ClubRender::awake() {
    flagImg = part<engine::Image>(*this, "flag");
    nameTxt = part<engine::Text>(*this, "name");
    Star = part<TeamStars>(*this, "stars");
    selected = object(*this, "selected");
    arrow = object(*this, "arrow");
    onClick(this, "", &ClubRender::onChoose);
}

void ClubRender::refreshView() {
    ARender::refreshView();
    const K4RTeamVO* const* club = dataAs<const K4RTeamVO*>();
    // Two checks: the cell may hold no data of this type, or hold a null club.
    if (!club || !*club) return;
    if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID((*club)->nationID)) {
        showSprite(flagImg.get(), nation->icon());
    }
    setText(nameTxt, (*club)->name);
    if (TeamStars* s = Star.get()) s->setStarValue((*club)->star);
}

void ClubRender::onChoose() {
    const K4RTeamVO* const* club = dataAs<const K4RTeamVO*>();
    if (!club || !*club) return;
    // The id is taken now, so the club signed is the one tapped even if the cell is given other
    // data while the contract is open.
    const int teamID = (*club)->teamID;
    FirstContractView::create(teamID, whileAlive(this, [teamID](ClubRender& cell, const std::string& name) {
                                  // The chooser is looked up when the contract is signed, not when
                                  // the cell is tapped, so no pointer to it is kept in between.
                                  if (auto* chooser = cell.getComponentInParent<ChooseFirstClubView>())
                                      chooser->onChooseClub(teamID, name);
                                  if (auto* panel = part<engine::Image>(cell, "Panel"))
                                      panel->color = ClubRender::SIGNED;
                                  show(cell.selected, true);
                                  show(cell.arrow, false);
                              }));
}
