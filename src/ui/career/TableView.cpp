/*
 * Turns sorted team statuses into standings and runs the screen around them. TableView's start
 * enters road mode when a callback was given, then refreshView picks the league or cup group by
 * cupID and feeds the list, whose rows TableRender draws. For a league the contract marker is
 * placed after a short delay, and in road mode the player's row is scrolled to and selected one
 * frame later. Both steps work on the children of the list's content, so they come after the data
 * has been set.
 */
#include "ui/career/TableView.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RTeamStatusVO.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/LM.h"
#include "ui/career/TableRules.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// Used both to colour rows and to find the row to scroll to, so the two agree on which team is the
// player's. Without a career no team is.
bool isMine(int teamID) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career && (teamID == career->myClub || teamID == career->myNationalTeam);
}

// Null without a career, and callers also test the result before using the league.
const LeagueVO* careerLeague() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(career->leagueIndex) : nullptr;
}

}  // namespace

void TableRender::awake() {
    orderTxt = part<engine::Text>(*this, "order");
    nameTxt = part<engine::Text>(*this, "name");
    wTxt = part<engine::Text>(*this, "w");
    lTxt = part<engine::Text>(*this, "l");
    dTxt = part<engine::Text>(*this, "d");
    ptsTxt = part<engine::Text>(*this, "pts");
    flag = object(*this, "flag");
    line = object(*this, "line");
}

void TableRender::refreshView() {
    ARender::refreshView();
    const K4RTeamStatusVO* row = dataAs<K4RTeamStatusVO>();
    if (!row) return;
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(row->teamID);
    setText(nameTxt, team ? team->name : "");
    setText(orderTxt, std::to_string(renderOrder + 1));
    setText(wTxt, std::to_string(row->win));
    setText(lTxt, std::to_string(row->lose));
    setText(dTxt, std::to_string(row->draw));
    setText(ptsTxt, std::to_string(row->points()));
    // The ID alone decides, with 10000 and above being national, so the flag does not depend on
    // the team being configured.
    const bool national = row->teamID >= 10000;
    show(flag, national);
    if (!national) {
        if (engine::Text* t = orderTxt.get()) t->gameObject()->setActive(true);
    } else if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(row->teamID)) {
        showSprite(flag ? flag->getComponentInChildren<engine::Image>(true) : nullptr, nation->icon());
    }
    if (auto* img = gameObject()->getComponent<engine::Image>()) {
        if (isMine(row->teamID)) img->color = TableRender::MY_ROW;
    }
    // The career's league is needed even for a cup row, because lineUnder takes it by reference; a
    // cup row is judged before the league is read. With no league the separator is hidden.
    const LeagueVO* league = careerLeague();
    show(line, league && TableRules::lineUnder(*row, renderOrder, *league));
}

TableView* TableView::create(int cupID, std::function<void()> onCloseCB) {
    auto* view = HubLayouts::create<TableView>(cupID != 0 ? LAYOUT_CUP : LAYOUT);
    if (!view) return nullptr;
    // These are set only once the layout exists, so code that depends on them belongs in start or
    // later, not in awake.
    view->cupID = cupID;
    view->onCloseCB = std::move(onCloseCB);
    return view;
}

void TableView::awake() {
    contractOrderObj = object(*this, "Panel/scroll/viewport/content/contractOrder");
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    flag = object(*this, "Panel/flag");
    nameTxt = part<engine::Text>(*this, "Panel/title");
    closeBtn = onClick(this, "Panel/closeBtn", &TableView::onClose);
    continueBtn = onClick(this, "Panel/continueBtn", &TableView::onClose);
    onClick(this, "bg", &TableView::onClose);
}

void TableView::start() {
    // The callback is the sole switch for road mode, so it has to be in place before start runs.
    if (onCloseCB) roadMode();
    refreshView();
}

void TableView::roadMode() {
    if (cupID == 0) {
        // Only the league panel is shortened: a height of 1000 becomes 765, and the width is kept.
        if (auto* panel = part<engine::RectTransform>(*this, "Panel")) {
            const engine::Vector2 size = panel->sizeDelta();
            panel->setSizeDelta({size.x, size.y * ROAD_PANEL_HEIGHT});
        }
    }
    // The background and the close button also lead to onClose, so one is disabled here and the
    // other hidden below.
    if (auto* bg = part<engine::Button>(*this, "bg")) bg->setEnabled(false);
    if (engine::Button* cont = continueBtn.get()) {
        cont->gameObject()->setActive(true);
        // The button is visible to the tween but stays disabled until the fade completes, 0.35 s
        // of delay plus 0.35 s of fading.
        cont->setEnabled(false);
        auto* group = cont->gameObject()->getComponent<engine::CanvasGroup>();
        if (group) {
            group->alpha = 0;
            // The completion callback holds a Ref and asks it again at the end, so a button that
            // has gone by then is skipped.
            engine::Ref<engine::Button> ref(cont);
            engine::Tween::fade(group, 1, CONTINUE_FADE)
                ->setDelay(CONTINUE_DELAY)
                ->setLink(this)
                ->onComplete([ref] {
                    if (engine::Button* b = ref.get()) b->setEnabled(true);
                });
        } else {
            // With no CanvasGroup there is no fade to enable the button later, and the screen's
            // other exits are closed in road mode.
            cont->setEnabled(true);
        }
    }
    if (engine::Button* close = closeBtn.get()) close->gameObject()->setActive(false);
}

void TableView::onClose() {
    // Stops a second click from destroying the object and running the callback again.
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
    callOnce(onCloseCB);
}

void TableView::onDestroy() {
    onCloseCB = nullptr;
}

void TableView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    K4RUtil::Table rows;
    bool nationalCup = false;
    if (cupID != 0) {
        const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
        const std::optional<K4RCupStatus>* status = nullptr;
        if (cup && career)
            status = cup->isNationalMatch ? &career->nationalCupStatus : &career->leagueCupStatus;
        // The tests run in this order because each one makes the next readable: the cup and status
        // pointer first, then the stored status, then its cup ID. The career may hold a status for
        // a different cup, which must not be shown under this one's name.
        if (!cup || !status || !status->has_value() || (*status)->cupID != cupID) {
            // A cup the table or the career does not know: an empty table, never a null cup.
            engine::Log::error("no table for cup " + std::to_string(cupID));
        } else {
            nationalCup = cup->isNationalMatch;
            setText(nameTxt, cup->name + " - " + LM::toUpper(LM::getText("groupTab")));
            rows = K4RUtil::getSortedGroupTeams(&**status);
        }
    } else if (career) {
        if (const LeagueVO* league = careerLeague()) setText(nameTxt, league->leagueName);
        rows = K4RUtil::getSortedTeams(career->leagueIndex);
    }
    // Kept for setContractOrder, which limits the marker's position to this count.
    _rows = static_cast<int>(rows.size());
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(rows));
    show(flag, nationalCup);
    // Each refresh hides the marker, and only setContractOrder shows it again, so a cup or a
    // career without a contract has none.
    show(contractOrderObj, false);
    if (cupID == 0 && career) {
        invoke(
            "setContractOrder", [this] { setContractOrder(); }, CONTRACT_MARKER_DELAY);
        if (onCloseCB) startRoutine(selectMyRow());
    }
}

void TableView::setContractOrder() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const LeagueVO* league = careerLeague();
    engine::GameObject* marker = contractOrderObj.get();
    if (!career || !league || !marker || !career->contract) return;
    marker->setActive(true);
    // A target place of 4 gives sibling index 4, which puts the marker behind the four children at
    // 0 to 3.
    marker->transform()->setSiblingIndex(
        TableRules::contractMarkerIndex(career->contract->teamOrder, *league, _rows));
}

engine::Routine TableView::selectMyRow() {
    co_await engine::nextFrame();
    // Fetched after the wait, since the list may have gone during the frame in between.
    SimpleVList* l = list.get();
    if (!l) co_return;
    for (engine::Transform* child : l->transform()->children()) {
        auto* cell = child->gameObject()->getComponent<ARender>();
        // The contract marker shares this parent with the rows, so a child counts only if it has
        // an ARender, is active and carries a team status.
        const K4RTeamStatusVO* row =
            cell && child->gameObject()->activeSelf() ? cell->dataAs<K4RTeamStatusVO>() : nullptr;
        if (!row || !isMine(row->teamID)) continue;
        scrollToTarget(child->gameObject());
        engine::Canvas::forceUpdateCanvases();
        cell->onSelect();
        break;
    }
}

// Moves the list's content rather than the row, to the negated sum of the scroll area's and the
// row's local positions. With the scroll area at y 50 and the row at y -300, the content goes to y
// 250. The canvases are updated first so that the positions read are those of the finished layout.
void TableView::scrollToTarget(engine::GameObject* target) {
    engine::Canvas::forceUpdateCanvases();
    SimpleVList* l = list.get();
    engine::ScrollRect* scroll = l ? l->getComponentInParent<engine::ScrollRect>() : nullptr;
    if (!l || !scroll || !target) return;
    engine::Canvas::forceUpdateCanvases();
    const engine::Vector3 s = scroll->transform()->localPosition();
    const engine::Vector3 t = target->transform()->localPosition();
    l->transform()->setLocalPosition({-(s.x + t.x), -(s.y + t.y), 0});
}
