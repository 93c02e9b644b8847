/*
 * Fills one scorer row from the K4RTeamStatusVO its list hands over. The goals come from that
 * record, while the name and striker are looked up in the team configuration and left blank when
 * the team is not found there. A national team also gets its flag, found by the same team ID. The
 * row takes MY_ROW's colour when the team is the career's club or national team.
 */
#include "ui/career/ScorerRender.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RTeamStatusVO.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

void ScorerRender::awake() {
    orderTxt = part<engine::Text>(*this, "order");
    nameTxt = part<engine::Text>(*this, "name");
    playerTxt = part<engine::Text>(*this, "player");
    goalsTxt = part<engine::Text>(*this, "goals");
    flag = object(*this, "flag");
}

void ScorerRender::refreshView() {
    ARender::refreshView();
    const K4RTeamStatusVO* row = dataAs<K4RTeamStatusVO>();
    if (!row) return;
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(row->teamID);
    setText(nameTxt, team ? team->name : "");
    setText(orderTxt, std::to_string(renderOrder + 1));
    setText(playerTxt, team ? team->striker : "");
    setText(goalsTxt, std::to_string(row->goals));
    const bool national = team && team->isNationalTeam();
    show(flag, national);
    if (!national) {
        // Only club rows switch the place number on; for a national team its active state is left
        // as it was.
        if (engine::Text* t = orderTxt.get()) t->gameObject()->setActive(true);
    } else if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(row->teamID)) {
        showSprite(flag ? flag->getComponentInChildren<engine::Image>(true) : nullptr, nation->icon());
    }
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const bool mine = career && (row->teamID == career->myClub || row->teamID == career->myNationalTeam);
    if (auto* img = gameObject()->getComponent<engine::Image>(); img && mine) img->color = MY_ROW;
}
