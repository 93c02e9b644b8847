/*
 * Shows one league's name in a list cell and, when the cell is selected, hands that league's index
 * to the ChooseTeamView found among its parents.
 */
#include "ui/career/LeagueRenderForTransfer.h"

#include "career/config/LeagueVO.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

namespace {

// The cell's data is itself a pointer to a LeagueVO, so both levels are tested; without a league
// the text stays as it was.
void showName(const LeagueRenderForTransfer& cell) {
    const LeagueVO* const* league = cell.dataAs<const LeagueVO*>();
    if (league && *league) setText(cell.nameTxt, (*league)->leagueName);
}

}  // namespace

void LeagueRenderForTransfer::awake() {
    nameTxt = part<engine::Text>(*this, "name");
    arrow = object(*this, "arrow");
    // A tap makes it its list's selected cell, which is what opens the league.
    needUpdateSelectRender = true;
}

void LeagueRenderForTransfer::start() {
    showName(*this);
}

void LeagueRenderForTransfer::refreshView() {
    ARender::refreshView();
    showName(*this);
}

void LeagueRenderForTransfer::onSelect() {
    ARender::onSelect();
    const LeagueVO* const* league = dataAs<const LeagueVO*>();
    auto* chooser = getComponentInParent<ChooseTeamView>();
    if (league && *league && chooser) chooser->onChooseLeague((*league)->index);
}
