/*
 * Fills one row of the fixture list. The row's schedule entry gives the competition and round, the
 * two team names looked up by id, and a coloured result once the match is done. Blinking is off
 * from awake on and starts only when the row is selected, which the fixture list does for the next
 * match.
 */
#include "ui/career/FixtureRender.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RMatchResult.h"
#include "career/K4RScheduleVO.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "services/LM.h"
#include "ui/framework/FlashText.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

namespace {

// An id without a team gives an empty name.
std::string teamName(int id) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
    return team ? team->name : "";
}

std::string competition(const K4RScheduleVO& line) {
    if (line.isLeague()) {
        const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(line.leagueIndex);
        return (league ? league->leagueName : "") + " " + LM::getText("round_", {line.round});
    }
    const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(line.cupID);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!cup) return "";
    // Points at the career's optional status for this kind of cup, national or club. It stays null
    // without a career, and the status itself may be empty; in both cases the cup name is shown
    // without a round name.
    const std::optional<K4RCupStatus>* status = nullptr;
    if (career) status = cup->isNationalMatch ? &career->nationalCupStatus : &career->leagueCupStatus;
    std::string round;
    if (status && status->has_value()) round = K4RUtil::getCupRoundName(**status, line.round, false);
    return cup->name + " - " + round;
}

}  // namespace

void FixtureRender::awake() {
    nameTxt = part<engine::Text>(*this, "name");
    resTxt = part<engine::Text>(*this, "res");
    vsTxt = part<engine::Text>(*this, "vs");
    if (auto* blink = gameObject()->getComponent<FlashText>()) blink->setEnabled(false);
}

void FixtureRender::refreshView() {
    ARender::refreshView();
    const K4RScheduleVO* line = dataAs<K4RScheduleVO>();
    if (!line) return;
    setText(nameTxt, LM::toUpper(competition(*line)));
    setText(vsTxt, LM::getText("vs_", {teamName(line->team1), teamName(line->team2)}));
    engine::Text* res = resTxt.get();
    if (!res) return;
    // Cleared explicitly, since the row may have shown the result of another fixture before.
    if (!line->isDone) {
        res->setText("");
        return;
    }
    // Whatever is neither a win nor a draw is shown as a loss.
    const bool win = line->result == K4RMatchResult::WIN;
    const bool draw = line->result == K4RMatchResult::DRAW;
    res->setText(LM::toUpper(LM::getText(win ? "win" : draw ? "draw" : "lose")));
    res->color = win ? winColor : draw ? drawColor : loseColor;
}

// Starts the blinking that awake switched off.
void FixtureRender::onSelect() {
    ARender::onSelect();
    if (auto* blink = gameObject()->getComponent<FlashText>()) blink->setEnabled(true);
}
