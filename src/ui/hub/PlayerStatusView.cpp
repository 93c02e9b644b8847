/*
 * Fills the hub's player page from the current career and opens the career screens from its
 * buttons. awake binds texts and buttons by path, start fills them through refreshView, and the
 * name is then kept up to date by a session event. The club, league cup and nation cup panels have
 * a fill method each, which rely on refreshView having checked that a career exists. Button
 * handlers look the career or cup up again at the tap, so they hold no pointer between calls. The
 * customisation screen takes the page's place until its callback brings the page back.
 */
#include "ui/hub/PlayerStatusView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "career/K4RCupSimNational.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RHistoryUtil.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/DelayCall.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "looks/PlayerModel.h"
#include "services/LM.h"
#include "ui/career/ContractView.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/FixtureView.h"
#include "ui/career/HistoryView.h"
#include "ui/career/OfferListView.h"
#include "ui/career/ScorerView.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamStars.h"
#include "ui/economy/TalentsView.h"
#include "ui/economy/TrainingView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/MenuFigure.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/TopBar.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/PlayerLevelView.h"

using namespace screen_parts;

namespace {

// The nation id whose label reads "region" instead of "nationality" in refreshView.
constexpr int kRegionNation = 10059;
// The whole stars named in the hint. It must agree with JOIN_NATION_TEAM_HALF_STARS: more than 5
// half stars means at least 6, which is 3 stars.
constexpr int kJoinNationTeamStars = 3;

const K4RTeamVO* team(int id) {
    return K4RTeamsConfigProxy::instance().getTeamVOByID(id);
}

// An id without a team gives an empty name, so callers can show the result unchecked.
std::string teamName(int id) {
    const K4RTeamVO* t = team(id);
    return t ? t->name : "";
}

std::string cupName(int cupID) {
    const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
    return cup ? cup->name : "";
}

// A finished cup reads as its placing, a running one as the round it is in.
std::string cupStanding(const K4RCupStatus& cup) {
    if (K4RUtil::isCupFinished(&cup)) return K4RUtil::getCupOrderName(K4RUtil::getCupOrder(&cup));
    return K4RUtil::getCupRoundName(cup, cup.round, false);
}

// One cup panel's texts, gathered so that the league cup and the nation cup share fillCup and
// fillNoCup.
struct CupTexts {
    engine::Ref<engine::Text> cup, team, goals, assists, order;
};

void fillNoCup(const CupTexts& t) {
    setText(t.cup, LM::getText("noCup"));
    setText(t.goals, "0");
    setText(t.assists, "0");
    setText(t.order, "N/A");
}

void fillCup(const CupTexts& t, const K4RCupStatus& cup, const std::string& teamShown) {
    setText(t.cup, cupName(cup.cupID));
    setText(t.team, teamShown);
    setText(t.goals, std::to_string(cup.goals));
    setText(t.assists, std::to_string(cup.assists));
    setText(t.order, cupStanding(cup));
}

// The result points into the career record, so it is for use at once and not for keeping. Null
// means that there is no career or that the career has no league cup now.
const K4RCupStatus* leagueCup() {
    const K4RGlobalStatusVO* c = K4RGlobalCookie::currentLeagueData();
    return c && c->leagueCupStatus ? &*c->leagueCupStatus : nullptr;
}

// Works as leagueCup does, for the national team's cup.
const K4RCupStatus* nationCup() {
    const K4RGlobalStatusVO* c = K4RGlobalCookie::currentLeagueData();
    return c && c->nationalCupStatus ? &*c->nationalCupStatus : nullptr;
}

}  // namespace

namespace status_texts {

std::string percent(float ratio) {
    return std::to_string(K4RHistoryUtil::makePercent(ratio)) + "%";
}

std::string twoDecimals(float v) {
    char buf[32];
    // to_chars ignores the locale and writes no terminating zero, so the string is built from the
    // end pointer. 0.666 gives "0.67". A number too long for the buffer falls back to "0.00".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : "0.00";
}

}  // namespace status_texts

void PlayerStatusView::awake() {
    bindTexts();
    bindButtons();
}

// The paths are the layout's object names below ROOT, so renaming an object there means changing
// its path here.
void PlayerStatusView::bindTexts() {
    const std::string root = ROOT;
    const auto text = [&](const char* path) {
        return engine::Ref<engine::Text>(part<engine::Text>(*this, root + path));
    };
    nameTxt = text("info/name");
    nationTxt = text("info/nation");
    nationOrRegionLabel = text("info/nationLabel");
    nationFlag = part<engine::Image>(*this, root + "info/flag");
    yearTxt = text("info/year");
    seaonsTxt = text("info/totals/seasons/value");
    matchesTxt = text("info/totals/matches/value");
    totalGoalsTxt = text("info/totals/goals/value");
    totalAssistsTxt = text("info/totals/assists/value");
    accuracyTxt = text("info/totals/accuracy/value");
    goalsPerMatchTxt = text("info/totals/goalsPerMatch/value");
    starPointsTxt = text("info/scoreBtn/value");
    scoreBtn = part<engine::Button>(*this, root + "info/scoreBtn");
    teamTxt = text("panels/club/team");
    leagueTxt = text("panels/club/league");
    clubGoalsTxt = text("panels/club/goals/value");
    clubAssistsTxt = text("panels/club/assists/value");
    clubTeamOrderTxt = text("panels/club/order/value");
    t1 = part<TeamStars>(*this, root + "panels/club/stars");
    leagueCupTxt = text("panels/leagueCup/cup");
    leagueCupTeamTxt = text("panels/leagueCup/team");
    leagueCupGoalsTxt = text("panels/leagueCup/goals/value");
    leagueCupAssistsTxt = text("panels/leagueCup/assists/value");
    leagueCupTeamOrderTxt = text("panels/leagueCup/order/value");
    t2 = part<TeamStars>(*this, root + "panels/leagueCup/stars");
    noLeagueCupHint = object(*this, root + "panels/leagueCup/noLeagueCupHint");
    nationCupTxt = text("panels/nationCup/cup");
    nationCupTeamTxt = text("panels/nationCup/team");
    nationCupGoalsTxt = text("panels/nationCup/goals/value");
    nationCupAssistsTxt = text("panels/nationCup/assists/value");
    nationCupTeamOrderTxt = text("panels/nationCup/order/value");
    t3 = part<TeamStars>(*this, root + "panels/nationCup/stars");
    noNationCupHint = object(*this, root + "panels/nationCup/noNationCupHint");
    nextNationCupTxt = text("panels/nationCup/noNationCupHint/nextNationCup");
    figure = part<MenuFigure>(*this, root + "figure");
}

// The handlers are tied to the same object tree as the texts: a path is ROOT plus the button's
// place in the layout.
void PlayerStatusView::bindButtons() {
    const std::string root = ROOT;
    const auto on = [&](const char* path, void (PlayerStatusView::*handler)()) {
        onClick(this, root + path, handler);
    };
    on("figure/customBtn", &PlayerStatusView::onCustom);
    on("info/scoreBtn", &PlayerStatusView::onClickStarPoitnts);
    on("info/starPointsBtn", &PlayerStatusView::onStarPoints);
    on("panels/club/tableBtn", &PlayerStatusView::onTable);
    on("panels/club/fixtureBtn", &PlayerStatusView::onFixture);
    on("panels/club/scorerBtn", &PlayerStatusView::onScorer);
    on("panels/leagueCup/tableBtn", &PlayerStatusView::onLeagueCupTable);
    on("panels/leagueCup/fixtureBtn", &PlayerStatusView::onLeagueCupFixture);
    on("panels/leagueCup/scorerBtn", &PlayerStatusView::onLeagueCupScorer);
    on("panels/nationCup/tableBtn", &PlayerStatusView::onNationCupTable);
    on("panels/nationCup/fixtureBtn", &PlayerStatusView::onNationCupFixture);
    on("panels/nationCup/scorerBtn", &PlayerStatusView::onNationCupScorer);
    on("buttons/contractBtn", &PlayerStatusView::onContract);
    on("buttons/historyBtn", &PlayerStatusView::onMoreStats);
    on("buttons/transferBtn", &PlayerStatusView::onTransfer);
    on("buttons/talentsBtn", &PlayerStatusView::onClickTalents);
    on("buttons/skillsBtn", &PlayerStatusView::onSkills);
    on("buttons/trainingBtn", &PlayerStatusView::onTraining);
}

void PlayerStatusView::start() {
    refreshView();
    // A change of name rewrites that one text and leaves the other figures alone. The token is
    // kept so that onDestroy can take the listener off again.
    _nameToken = K4RGlobalSession::instance()->onNameChange.add(whileAlive(this, [](PlayerStatusView& v) {
        if (const K4RGlobalStatusVO* c = K4RGlobalCookie::currentLeagueData())
            setText(v.nameTxt, c->playerName);
    }));
}

void PlayerStatusView::onEnable() {
    // The animator is read when the delayed call fires, not when it is queued, because refreshView
    // is what sets it. If there is still none by then, or the view is gone, nothing happens.
    std::function<void()> trigger = whileAlive(this, [](PlayerStatusView& v) {
        if (engine::Animator* a = v.animator.get()) a->setTrigger("normalTrigger");
    });
    DelayCall::call(std::move(trigger), TRIGGER_DELAY);
}

void PlayerStatusView::onDestroy() {
    destroyed = true;
    // A token of 0 means that start never subscribed. hasInstance is asked first, so that teardown
    // uses the session only while it still exists.
    if (_nameToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onNameChange.remove(_nameToken);
}

void PlayerStatusView::refreshView() {
    const K4RGlobalStatusVO* c = K4RGlobalCookie::currentLeagueData();
    // This check also covers the fill methods called below, which dereference the career without
    // testing it.
    if (!c) return;
    setText(nameTxt, c->playerName);
    setText(yearTxt, std::to_string(c->nowYear()));
    const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(c->playerNation);
    setText(nationTxt, nation ? nation->nick : "");
    setText(nationOrRegionLabel, LM::getText(c->playerNation == kRegionNation ? "region" : "nationality"));
    if (nation) showSprite(nationFlag.get(), nation->icon());
    // The season is stored from 0, so a career in season 0 shows 1.
    setText(seaonsTxt, std::to_string(c->season + 1));
    setText(matchesTxt, std::to_string(K4RHistoryUtil::totalMatches()));
    setText(totalGoalsTxt, std::to_string(K4RHistoryUtil::totalGoals()));
    setText(totalAssistsTxt, std::to_string(K4RHistoryUtil::totalAssists()));
    setText(accuracyTxt, status_texts::percent(K4RHistoryUtil::accuracy()));
    setText(goalsPerMatchTxt, status_texts::twoDecimals(K4RHistoryUtil::goalsPerMatch()));
    setText(starPointsTxt, std::to_string(c->starPoints));
    fillClub();
    fillLeagueCup();
    fillNationCup();
    // The animator belongs to the figure's model, not to this object, so it can be found only once
    // the figure has a model. Until then the trigger in onEnable has nothing to act on.
    if (MenuFigure* f = figure.get())
        if (PlayerModel* m = f->model()) animator = m->getComponentInChildren<engine::Animator>();
}

// Needs a current career; refreshView makes sure of it. The goals and assists here are the career
// record's own, while the cup panels take theirs from the cup's status.
void PlayerStatusView::fillClub() {
    const K4RGlobalStatusVO& c = *K4RGlobalCookie::currentLeagueData();
    setText(teamTxt, teamName(c.myClub));
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(c.leagueIndex);
    setText(leagueTxt, league ? league->leagueName : "");
    setText(clubGoalsTxt, std::to_string(c.goals));
    setText(clubAssistsTxt, std::to_string(c.assists));
    // The order text depends on whether the league is over, so the flag goes to getOrderStr along
    // with the place.
    const bool leagueOver = K4RGlobalSim::instance().isMyLeagueEnd();
    setText(clubTeamOrderTxt, LM::getOrderStr(K4RUtil::getLeagueTeamOrder(c.myClub), leagueOver));
    if (TeamStars* s = t1.get()) s->setStar(c.myClub);
}

void PlayerStatusView::fillLeagueCup() {
    const CupTexts texts{leagueCupTxt, leagueCupTeamTxt, leagueCupGoalsTxt, leagueCupAssistsTxt,
                         leagueCupTeamOrderTxt};
    const K4RCupStatus* cup = leagueCup();
    // The hint and the cup's figures exclude each other: with no cup the hint shows and the texts
    // get their placeholders.
    show(noLeagueCupHint, !cup);
    if (!cup) {
        fillNoCup(texts);
        return;
    }
    fillCup(texts, *cup, teamName(K4RGlobalCookie::currentLeagueData()->myClub));
    if (TeamStars* s = t2.get()) s->setStar(cup->myTeam);
}

// Has two outcomes. With a cup running or finished it fills the figures and returns; without one
// it fills the hint with the next cup, its year and, for a club too weak, the stars needed. Needs
// a current career, as fillClub does.
void PlayerStatusView::fillNationCup() {
    const CupTexts texts{nationCupTxt, nationCupTeamTxt, nationCupGoalsTxt, nationCupAssistsTxt,
                         nationCupTeamOrderTxt};
    const K4RCupStatus* cup = nationCup();
    show(noNationCupHint, !cup);
    if (engine::Text* next = nextNationCupTxt.get()) next->setEnabled(!cup);
    if (cup) {
        const K4RTeamVO* national = team(K4RGlobalCookie::currentLeagueData()->myNationalTeam);
        fillCup(texts, *cup, national ? national->chineseName : "");
        // The stars come from the national team's own value, not from a lookup by team id as in
        // the other two panels. An unknown team shows none.
        if (TeamStars* s = t3.get()) s->setStarValue(national ? national->star : 0);
        return;
    }
    fillNoCup(texts);
    int nextCup = 0;
    int year = 0;
    // Both numbers are filled in by the call. If nextCup is still 0 after it, the text is left
    // blank.
    K4RUtil::newNationCupYear(nextCup, year);
    setText(nextNationCupTxt, nextCup > 0 ? LM::getText("nextNationCup_", {cupName(nextCup), year}) : "");
    engine::GameObject* hint = noNationCupHint.get();
    if (!hint || hint->transform()->children().empty()) return;
    // The line about the stars is the hint's first child, taken by position and not by name, so
    // the order of children in the layout matters.
    engine::GameObject* line = hint->transform()->children().front()->gameObject();
    // The comparison is strict: at 5 half stars the line is shown, at 6 it is hidden.
    const bool strongClub = realClubStar() > JOIN_NATION_TEAM_HALF_STARS;
    line->setActive(!strongClub);
    if (!strongClub)
        if (auto* t = line->getComponent<engine::Text>())
            t->setText(LM::getText("joinNationTeamStar", {kJoinNationTeamStars}));
}

int PlayerStatusView::realClubStar() {
    return K4RCupSimNational::realClubStar();
}

// Puts the customisation screen in place of the page: the top bar, the canvas above and the page
// itself are switched off, and backFromCustom switches them on again. Anything more hidden here
// has to be restored there.
void PlayerStatusView::onCustom() {
    if (TopBar* bar = TopBar::instance()) bar->setVisible(false);
    // The page is only deactivated below, not destroyed, so the callback still finds it alive when
    // the screen closes.
    CustomPlayerView::create(whileAlive(this, [](PlayerStatusView& v) { v.backFromCustom(); }));
    // The canvas is remembered, so that the way back enables the very one that was disabled here.
    if (engine::Transform* parent = transform()->parent())
        _hiddenCanvas = parent->gameObject()->getComponentInParent<engine::Canvas>();
    if (engine::Canvas* canvas = _hiddenCanvas.get()) canvas->setEnabled(false);
    gameObject()->setActive(false);
}

void PlayerStatusView::backFromCustom() {
    if (engine::Canvas* canvas = _hiddenCanvas.get()) canvas->setEnabled(true);
    gameObject()->setActive(true);
    if (MenuFigure* f = figure.get()) {
        if (PlayerModel* m = f->model()) {
            // The player's looks may have changed on the customisation screen, so the model loads
            // them anew before it is redrawn.
            m->loadMyPlayer();
            m->refreshView();
        }
    }
    if (TopBar* bar = TopBar::instance()) bar->setVisible(true);
}

void PlayerStatusView::onContract() {
    if (const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData())
        ContractView::create(career->myClub, nullptr);
}

// The club panel passes 0 where the cup panels pass a cup's id; the same holds for the fixtures
// and scorers.
void PlayerStatusView::onTable() {
    TableView::create(0, nullptr);
}

void PlayerStatusView::onFixture() {
    // The id is the second argument here, but the first for TableView and ScorerView.
    FixtureView::create(nullptr, 0);
}

void PlayerStatusView::onScorer() {
    ScorerView::create(0, nullptr);
}

void PlayerStatusView::onLeagueCupTable() {
    // Without a cup the tap does nothing. The other cup handlers below follow the same rule.
    if (const K4RCupStatus* cup = leagueCup()) TableView::create(cup->cupID, nullptr);
}

void PlayerStatusView::onLeagueCupFixture() {
    if (const K4RCupStatus* cup = leagueCup()) FixtureView::create(nullptr, cup->cupID);
}

void PlayerStatusView::onLeagueCupScorer() {
    if (const K4RCupStatus* cup = leagueCup()) ScorerView::create(cup->cupID, nullptr);
}

void PlayerStatusView::onNationCupTable() {
    if (const K4RCupStatus* cup = nationCup()) TableView::create(cup->cupID, nullptr);
}

void PlayerStatusView::onNationCupFixture() {
    if (const K4RCupStatus* cup = nationCup()) FixtureView::create(nullptr, cup->cupID);
}

void PlayerStatusView::onNationCupScorer() {
    if (const K4RCupStatus* cup = nationCup()) ScorerView::create(cup->cupID, nullptr);
}

void PlayerStatusView::onMoreStats() {
    HistoryView::create();
}

void PlayerStatusView::onTransfer() {
    OfferListView::create();
}

// Bound to the button that shows the star points' number; it opens the level view, while the
// button beside it opens the star points' pop-up through onStarPoints.
void PlayerStatusView::onClickStarPoitnts() {
    PlayerLevelView::create();
}

void PlayerStatusView::onStarPoints() {
    StarPointsView::create();
}

void PlayerStatusView::onClickTalents() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Season 0 is the career's first: it gets the alert and not the screen, the same rule as in
    // PlayerPageEntries.
    if (career->season <= 0) {
        Alert::create(LM::getText("talentSeason"), nullptr, nullptr, false);
        return;
    }
    TalentsView::create(0);
}

void PlayerStatusView::onSkills() {
    ExpAddView::create(false);
}

void PlayerStatusView::onTraining() {
    TrainingView::create();
}
