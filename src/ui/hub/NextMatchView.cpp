/*
 * Presents the next fixture with its teams, places, record and two dressed player figures, or an
 * end view once the league and cups are over. The chosen kits live in KitAndSkinHelper's tempMyKit
 * and tempEnemeyKit, not in the page: refreshNextMatchView sets them, the kit button and a kit
 * change in customisation rewrite them, and refreshModel puts them on the figures. The fixture is
 * not stored either, and each action asks for it again through nextFixture. NextMatchKits holds
 * the rules for the kit numbers.
 */
#include "ui/hub/NextMatchView.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RTeamStatusVO.h"
#include "career/K4RUtil.h"
#include "career/KitAndSkinHelper.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/AniTriggerForPlayerModel.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "looks/PlayerModel.h"
#include "services/LM.h"
#include "ui/career/FixtureView.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/MenuFigure.h"
#include "ui/framework/ScreenParts.h"
#include "ui/match/PrepareMatchView.h"

using namespace screen_parts;

namespace {

const K4RTeamVO* team(int id) {
    return K4RTeamsConfigProxy::instance().getTeamVOByID(id);
}

// The player has two teams, a club and a national team, and a fixture may concern either.
bool isMine(int teamID, const K4RGlobalStatusVO& career) {
    return teamID == career.myClub || teamID == career.myNationalTeam;
}

// The table is already sorted, so the place is the row index plus one: the team in row 2 is third.
// A team that is not in the table gets 0.
int placeIn(const K4RUtil::Table& table, int teamID) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].teamID == teamID) return static_cast<int>(i) + 1;
    return 0;
}

PlayerModel* figureModel(const engine::Ref<MenuFigure>& figure) {
    return figure ? figure->model() : nullptr;
}

// Dressed, greeted with its trigger, then idling at its own pace.
void animate(PlayerModel* model, const char* trigger, float interval) {
    if (!model) return;
    // The look is rebuilt first, because the callers have just changed the model's player and kit.
    model->refreshView();
    if (auto* animator = model->getComponentInChildren<engine::Animator>()) animator->setTrigger(trigger);
    if (auto* idle = model->getComponent<AniTriggerForPlayerModel>()) idle->interval = interval;
}

void setFlag(const engine::Ref<engine::Image>& flag, int teamID, bool shown) {
    engine::Image* img = flag.get();
    if (!img) return;
    img->gameObject()->setActive(shown);
    if (!shown) return;
    // National teams share their ids with the nations, so the team id finds the flag. An unknown
    // id leaves the image as it was.
    if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(teamID))
        showSprite(img, nation->icon());
}

}  // namespace

void NextMatchView::awake() {
    // The paths, including the spelling "noramlView", must match the object names in the layout.
    team1NameTxt = part<engine::Text>(*this, "noramlView/team1/name");
    team2NameTxt = part<engine::Text>(*this, "noramlView/team2/name");
    team1OrderTxt = part<engine::Text>(*this, "noramlView/team1/order");
    team2OrderTxt = part<engine::Text>(*this, "noramlView/team2/order");
    s1 = part<TeamStars>(*this, "noramlView/team1/stars");
    s2 = part<TeamStars>(*this, "noramlView/team2/stars");
    team1Flag = part<engine::Image>(*this, "noramlView/team1/flag");
    team2Flag = part<engine::Image>(*this, "noramlView/team2/flag");
    myTeamHint1 = object(*this, "noramlView/team1/myTeamHint");
    myTeamHint2 = object(*this, "noramlView/team2/myTeamHint");
    matchNameTxt = part<engine::Text>(*this, "noramlView/matchName");
    cupPhaseTxt = part<engine::Text>(*this, "noramlView/cupPhase");
    leagueInfoObj = object(*this, "noramlView/leagueInfo");
    winTxt = part<engine::Text>(*this, "noramlView/leagueInfo/win");
    drawTxt = part<engine::Text>(*this, "noramlView/leagueInfo/draw");
    loseTxt = part<engine::Text>(*this, "noramlView/leagueInfo/lose");
    pointsTxt = part<engine::Text>(*this, "noramlView/leagueInfo/points");
    endView = object(*this, "endView");
    noramlView = object(*this, "noramlView");
    onClick(this, "noramlView/nextMatchBtn", &NextMatchView::onNextMatch);
    onClick(this, "noramlView/fixtureBtn", &NextMatchView::onFixture);
    onClick(this, "noramlView/tableBtn", &NextMatchView::onTable);
    onClick(this, "noramlView/kitBtn", &NextMatchView::onChangeKit);
    model1 = part<MenuFigure>(*this, "noramlView/model1");
    model2 = part<MenuFigure>(*this, "noramlView/model2");
    // The page dresses its figures; they never load the career's looks by themselves.
    for (const engine::Ref<MenuFigure>& m : {model1, model2})
        if (PlayerModel* model = m ? m->model() : nullptr) model->isMyPlayer = false;
}

void NextMatchView::start() {
    refreshView();
    // Added after the first refresh, which has already set the starting kits. The token is kept so
    // that onDestroy can take the handler out of the session, which can outlive this page.
    _kitToken = K4RGlobalSession::instance()->onKitChange.add(
        whileAlive(this, [](NextMatchView& v) { v.onKitChange(); }));
}

void NextMatchView::onDestroy() {
    // Never brings a session back while it is torn down.
    if (_kitToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onKitChange.remove(_kitToken);
}

// A fixture is returned only while a career is loaded. Methods that hold one may therefore use
// currentLeagueData() without a null test, as kitsOf, fillPlaces and dress do.
std::optional<K4RAgainstVO> NextMatchView::nextFixture() {
    if (!K4RGlobalCookie::currentLeagueData()) return std::nullopt;
    return K4RGlobalSim::instance().getNextEnableMatch(true);
}

FixtureKits NextMatchView::kitsOf(const K4RAgainstVO& f) {
    const K4RGlobalStatusVO& career = *K4RGlobalCookie::currentLeagueData();
    FixtureKits k;
    const K4RTeamVO* national = team(career.myNationalTeam);
    // In a national cup my player wears the national kit, in other matches the career's own kit.
    // If the national team has no entry, the career's kit serves there too.
    k.myKit = f.isNationalCup() && national ? national->kit : career.myKit;
    // A team without an entry leaves its kit numbers at 0.
    if (const K4RTeamVO* mine = team(f.myTeam())) k.myAwayKit = mine->awayKit;
    if (const K4RTeamVO* other = team(f.otherTeam())) {
        k.enemyKit = other->kit;
        k.enemyAwayKit = other->awayKit;
    }
    k.avoidNearColorKit = [](int my, int enemy) { return KitAndSkinHelper::avoidNearColorKit(my, enemy); };
    return k;
}

// The end view and the normal view exclude each other, and the fixture's details are filled in
// only when the normal view is shown.
void NextMatchView::refreshView() {
    if (!K4RGlobalCookie::currentLeagueData()) return;
    const bool over = K4RGlobalSim::instance().isLeagueAndCupEnd();
    show(endView, over);
    show(noramlView, !over);
    if (!over) refreshNextMatchView();
}

void NextMatchView::refreshNextMatchView() {
    const std::optional<K4RAgainstVO> fixture = nextFixture();
    if (!fixture) return;
    const K4RAgainstVO& f = *fixture;
    const K4RGlobalStatusVO& career = *K4RGlobalCookie::currentLeagueData();
    // A career begun in 2020 with season at 3 shows 2023.
    const int year = career.startYear + career.season;
    const K4RCupVO* cup = f.isCup() ? K4RCupConfProxy::instance().getCupVO(f.cupID) : nullptr;
    // A cup puts its name before the year, a league match puts the year first. A cup without a
    // configuration entry takes the second form.
    if (cup)
        setText(matchNameTxt, cup->name + " " + std::to_string(year));
    else
        setText(matchNameTxt, std::to_string(year) + " " + f.getName(career.round));
    if (engine::Text* phase = cupPhaseTxt.get()) {
        phase->gameObject()->setActive(f.isCup());
        const K4RCupStatus* status = f.isCup() ? K4RGlobalSim::instance().getCupStatusVO(f.cupID) : nullptr;
        if (status && cup) {
            std::string text = K4RUtil::getCupRoundName(*status, f.cupRound, false);
            // Group rounds also get their number: with 6 group rounds, cup round 3 has it added
            // and round 7 shows the phase name alone.
            if (f.cupRound <= cup->totalRoundsInGroupStage())
                text += " " + LM::getText("round_", {f.cupRound});
            phase->setText(LM::toUpper(text));
        }
    }
    const K4RTeamVO* t1 = team(f.team1);
    const K4RTeamVO* t2 = team(f.team2);
    setText(team1NameTxt, t1 ? t1->name : "");
    setText(team2NameTxt, t2 ? t2->name : "");
    fillPlaces(f);
    const FixtureKits kits = kitsOf(f);
    const MatchKits first = NextMatchKits::first(kits);
    // This puts both sides back to the fixture's starting kits, and must come before refreshModel
    // at the end, which dresses the figures from these two values.
    KitAndSkinHelper::tempMyKit = first.my;
    KitAndSkinHelper::tempEnemeyKit = first.enemy;
    if (TeamStars* s = s1.get()) s->setStar(f.team1);
    if (TeamStars* s = s2.get()) s->setStar(f.team2);
    show(leagueInfoObj, f.isLeague());
    if (f.isLeague()) {
        if (const K4RTeamStatusVO* mine = K4RGlobalSim::instance().myLeagueTeamStatusVO()) {
            setText(winTxt, std::to_string(mine->win));
            setText(drawTxt, std::to_string(mine->draw));
            setText(loseTxt, std::to_string(mine->lose));
        }
        // Despite its name, this text shows finished rounds, not points: with career.round at 5 of
        // 38 it reads "4/38".
        setText(pointsTxt, std::to_string(career.round - 1) + "/" +
                               std::to_string(K4RGlobalSim::instance().totalLeagueRounds()));
    }
    setFlag(team1Flag, f.team1, f.isNationalCup());
    setFlag(team2Flag, f.team2, f.isNationalCup());
    show(myTeamHint1, isMine(f.team1, career));
    show(myTeamHint2, isMine(f.team2, career));
    refreshModel();
}

void NextMatchView::fillPlaces(const K4RAgainstVO& f) {
    const K4RGlobalStatusVO& career = *K4RGlobalCookie::currentLeagueData();
    // Stays empty if none of the branches below applies, and both places are then 0.
    K4RUtil::Table table;
    if (f.isLeague())
        table = K4RUtil::getSortedTeams(career.leagueIndex);
    else if (f.isNationalCup() && career.nationalCupStatus)
        table = K4RUtil::getSortedGroupTeams(&*career.nationalCupStatus);
    else if (career.leagueCupStatus)
        table = K4RUtil::getSortedGroupTeams(&*career.leagueCupStatus);
    setText(team1OrderTxt, LM::getOrderStr(placeIn(table, f.team1), false));
    setText(team2OrderTxt, LM::getOrderStr(placeIn(table, f.team2), false));
}

void NextMatchView::refreshModel() {
    const std::optional<K4RAgainstVO> f = nextFixture();
    if (!f) return;
    const MatchKits kits =
        NextMatchKits::forModels({KitAndSkinHelper::tempMyKit, KitAndSkinHelper::tempEnemeyKit});
    // forModels alters only the enemy's kit, so my kit needs no writing back. Storing the result
    // makes the next press start from what the figures really wear.
    KitAndSkinHelper::tempEnemeyKit = kits.enemy;
    dress(*f);
}

void NextMatchView::dress(const K4RAgainstVO& f) {
    const bool firstIsMine = isMine(f.team1, *K4RGlobalCookie::currentLeagueData());
    PlayerModel* mine = figureModel(firstIsMine ? model1 : model2);
    PlayerModel* other = figureModel(firstIsMine ? model2 : model1);
    if (mine) {
        mine->loadMyPlayer();
        // The kit is set after the player is loaded, so that the kit chosen on this page is the
        // one that stays, and before animate, which redraws the model.
        mine->kit = KitAndSkinHelper::tempMyKit;
    }
    if (other) {
        other->loadPlayerByTeam(f.otherTeam());
        other->kit = KitAndSkinHelper::tempEnemeyKit;
    }
    animate(figureModel(model2), "awayAniTrigger", AWAY_IDLE_INTERVAL);
    animate(figureModel(model1), "homeAniTrigger", HOME_IDLE_INTERVAL);
}

void NextMatchView::onStartEnter(SlideDirection d) {
    MainBaseView::onStartEnter(d);
    // The figures are dressed again on each entry, which is how a kit changed while another page
    // was open reaches them. The texts are left alone.
    if (K4RGlobalCookie::currentLeagueData() && !K4RGlobalSim::instance().isLeagueAndCupEnd()) refreshModel();
}

void NextMatchView::onNextMatch() {
    // Without a fixture the press does nothing, so the match preparation is not opened for a
    // season that has ended.
    if (nextFixture()) PrepareMatchView::create(nullptr, nullptr);
}

void NextMatchView::onFixture() {
    if (nextFixture()) FixtureView::create(nullptr, 0);
}

void NextMatchView::onTable() {
    if (std::optional<K4RAgainstVO> f = nextFixture()) TableView::create(f->cupID, nullptr);
}

void NextMatchView::onChangeKit() {
    const std::optional<K4RAgainstVO> f = nextFixture();
    if (!f) return;
    // kitOrder says whose kit this press changes: 0 the enemy's to away, 1 mine to away, 2 the
    // enemy's to home, 3 mine to home.
    const MatchKits now = NextMatchKits::press(
        kitOrder, {KitAndSkinHelper::tempMyKit, KitAndSkinHelper::tempEnemeyKit}, kitsOf(*f));
    KitAndSkinHelper::tempMyKit = now.my;
    KitAndSkinHelper::tempEnemeyKit = now.enemy;
    // Wraps after the last step, (3 + 1) % 4 being 0, so a fifth press repeats the first step.
    kitOrder = (kitOrder + 1) % NextMatchKits::STEPS;
    refreshModel();
}

// Only the stored kits are updated here. The figures follow when refreshModel next runs, on
// entering the page or on a press of the kit button.
void NextMatchView::onKitChange() {
    const std::optional<K4RAgainstVO> f = nextFixture();
    if (!f) return;
    const MatchKits kits = NextMatchKits::afterOwnKitChange(kitsOf(*f));
    KitAndSkinHelper::tempMyKit = kits.my;
    KitAndSkinHelper::tempEnemeyKit = kits.enemy;
    // The cycle starts over from the new pair, so the next press gives the enemy its away kit.
    kitOrder = 0;
}
