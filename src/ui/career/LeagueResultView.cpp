/*
 * Fills the end-of-season screen from the current career and lets the player continue or share.
 * start calls refreshView, which works out the club's place and keeps it in place_ and isChampion;
 * onShare and onContinue read those fields later instead of working them out again. onContinue
 * sets the shown flag, saves and destroys the view, and onDestroy then runs the continue callback.
 */
#include "ui/career/LeagueResultView.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RUtil.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/career/SeasonResultShare.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

const LeagueVO* league(std::string_view index) {
    return K4RLeagueConfProxy::instance().getLeagueVOByIndex(index);
}

std::string leagueName(std::string_view index) {
    const LeagueVO* l = league(index);
    return l ? l->leagueName : "";
}

std::string clubName(int club) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(club);
    return team ? team->name : "";
}

}  // namespace

LeagueResultView* LeagueResultView::create(std::function<void()> onContinueCB) {
    auto* view = HubLayouts::create<LeagueResultView>(LAYOUT);
    if (view) view->onContinueCB = std::move(onContinueCB);
    return view;
}

void LeagueResultView::awake() {
    teamOrderTxt = part<engine::Text>(*this, "Panel/teamOrder");
    championObj = object(*this, "Panel/champion");
    normalObj = object(*this, "Panel/normal");
    teamTxt = part<engine::Text>(*this, "Panel/team");
    nowLeagueTxt = part<engine::Text>(*this, "Panel/nowLeague");
    leagueTxt = part<engine::Text>(*this, "Panel/leaguePart/league");
    onClick(this, "Panel/continueBtn", &LeagueResultView::onContinue);
    onClick(this, "Panel/shareBtn", &LeagueResultView::onShare);
}

void LeagueResultView::start() {
    refreshView();
}

void LeagueResultView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const LeagueVO* now = league(career->leagueIndex);
    setText(nowLeagueTxt, LM::toUpper(now ? now->leagueName : ""));
    setText(teamTxt, clubName(career->myClub));
    place_ = K4RUtil::getLeagueTeamOrder(career->myClub);
    setText(teamOrderTxt, LM::getOrderStr(place_, true));

    // The part to hide is the parent of the league text, not the text alone. It is switched on
    // first because the last branch of an earlier refresh may have switched it off.
    engine::GameObject* line = leagueTxt ? leagueTxt->transform()->parent()->gameObject() : nullptr;
    if (line) line->setActive(true);
    // Relegation is tested before promotion, so it would win if both held. If the target league is
    // not found, leagueName gives an empty string and the sentence is shown without a name.
    if (now && K4RUtil::isInDegrade(career->myClub, career->leagueIndex)) {
        setText(leagueTxt, LM::getText("relegate_", {leagueName(now->downLeagueIndex)}));
    } else if (now && K4RUtil::isInUpgrade(career->myClub, career->leagueIndex)) {
        setText(leagueTxt, LM::getText("promote_", {leagueName(now->upLeagueIndex)}));
        if (GPlay* games = GPlay::instance()) games->unlockAchivement(Achievements::LEAGUE_PROMOT);
    } else {
        setText(leagueTxt, now ? now->leagueName : "");
        if (line) line->setActive(false);
    }

    isChampion = place_ == 1;
    show(championObj, isChampion);
    show(normalObj, !isChampion);
    if (isChampion)
        SoundManager::playSound(SoundManager::cheerSound2, CHEER_DELAY, 0.7f, 1);
    else
        SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
    // The league's difficulty becomes part of the event name and the place is its value: third
    // place at difficulty 2 logs league_result_2 with 3.
    AM::instance().logEvent("league_result_" + std::to_string(now ? now->difficulty : 0), place_);
}

void LeagueResultView::onContinue() {
    // A second tap while the destruction is pending does nothing, so the save and the achievement
    // check are not repeated.
    if (gameObject()->isDestroyPending()) return;
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (career) {
        career->shownLeagueResult = true;
        K4RGlobalCookie::saveCurrentLeague();
    }
    // The continue callback runs from the destruction, after the save.
    world().destroy(gameObject());
    Achievements::checkLeagueResult(isChampion);
}

void LeagueResultView::onShare() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    shareSeasonResult(place_ == 1, clubName(career->myClub), leagueName(career->leagueIndex), shareTex);
}

// Every destruction of the view ends here, not just the one from onContinue. If the screen is
// removed another way, the callback still runs, but this view has not set the shown flag.
void LeagueResultView::onDestroy() {
    callOnce(onContinueCB);
}
