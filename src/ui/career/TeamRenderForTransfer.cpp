/*
 * Draws a club in the team browser and reports when it is chosen. Setting the data triggers a
 * refresh, which compares the club's required star points with the player's. The same canChoose
 * test governs the button's visibility and the click itself, and an accepted click sends the club
 * pointer up the hierarchy.
 */
#include "ui/career/TeamRenderForTransfer.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RStarPointsUtil.h"
#include "career/config/K4RTeamVO.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

void TeamRenderForTransfer::awake() {
    nameTxt = part<engine::Text>(*this, "name");
    needLevelTxt = part<engine::Text>(*this, "needLevel");
    btn = part<engine::Button>(*this, "btn");
    bar = part<TeamStars>(*this, "stars");
}

void TeamRenderForTransfer::start() {
    if (engine::Button* b = btn.get())
        b->onClick.add(whileAlive(this, [](TeamRenderForTransfer& cell) { cell.onChoose(); }));
}

const K4RTeamVO* TeamRenderForTransfer::team() const {
    // The cell's data is itself a pointer, so dataAs yields a pointer to a pointer, and the outer
    // one is tested before being followed.
    const K4RTeamVO* const* club = dataAs<const K4RTeamVO*>();
    return club ? *club : nullptr;
}

bool TeamRenderForTransfer::canChoose(const K4RTeamVO& club) const {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int myClub = career ? career->myClub : 0;
    return K4RStarPointsUtil::starPoints() >= club.needStarPoints() && club.teamID != myClub;
}

void TeamRenderForTransfer::onSetData() {
    refreshView();
}

void TeamRenderForTransfer::refreshView() {
    ARender::refreshView();
    const K4RTeamVO* club = team();
    if (!club) return;
    setText(nameTxt, club->name);
    const int need = club->needStarPoints();
    if (engine::Text* t = needLevelTxt.get()) {
        t->setText(std::to_string(need));
        // Having exactly the required points is enough: with 500 needed, 499 shows red and 500
        // white. Both colours are set, so a cell given another club does not keep the old one.
        t->color = K4RStarPointsUtil::starPoints() < need ? SHORT_COLOR : engine::Color::white;
    }
    if (TeamStars* s = bar.get()) s->setStar(club->teamID);
    // A cell with no ChooseTeamView above it is not view-only, and canChoose alone decides.
    const auto* chooser = getComponentInParent<ChooseTeamView>();
    const bool viewOnly = chooser && chooser->justForView;
    if (engine::Button* b = btn.get()) b->gameObject()->setActive(!viewOnly && canChoose(*club));
}

void TeamRenderForTransfer::onChoose() {
    const K4RTeamVO* club = team();
    // Tested again on the click, as the points or the player's club may have changed since the
    // last refresh.
    if (!club || !canChoose(*club)) return;
    ARender::onClickRender();
    gameObject()->sendMessageUpwards(CHOOSE_MESSAGE, club);
}
