/*
 * Builds the scorer board for the league when cupID is 0, otherwise for a cup group. The cup ID
 * and callback are stored in create, and start reads the ID to choose the title and the sorted
 * rows it gives to the list. The close button and the background both end in onClose, which
 * destroys the object and runs the callback.
 */
#include "ui/career/ScorerView.h"

#include <string>
#include <utility>

#include "career/K4RGlobalCookie.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "services/LM.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

ScorerView* ScorerView::create(int cupID, std::function<void()> onCloseCB) {
    auto* view = HubLayouts::create<ScorerView>(LAYOUT);
    if (!view) return nullptr;
    view->cupID = cupID;
    view->onCloseCB = std::move(onCloseCB);
    return view;
}

void ScorerView::awake() {
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    nameTxt = part<engine::Text>(*this, "Panel/title");
    onClick(this, "Panel/closeBtn", &ScorerView::onClose);
    onClick(this, "bg", &ScorerView::onClose);
}

// With no career the list receives an empty table. A configured cup still puts its name in the
// title, even when the career is in another cup.
void ScorerView::start() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    std::string name;
    K4RUtil::Table rows;
    if (cupID != 0) {
        const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
        const std::optional<K4RCupStatus>* status = nullptr;
        if (cup && career)
            status = cup->isNationalMatch ? &career->nationalCupStatus : &career->leagueCupStatus;
        if (cup) name = cup->name;
        // Only the career's own cup has a group to show.
        if (status && status->has_value() && (*status)->cupID == cupID)
            rows = K4RUtil::getSortedGroupTeams(&**status);
    } else if (career) {
        if (const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(career->leagueIndex))
            name = league->leagueName;
        rows = K4RUtil::getSortedTeams(career->leagueIndex);
    }
    setText(nameTxt, LM::toUpper(LM::getText("scorerBoard")) + " " + name);
    _rows = static_cast<int>(rows.size());
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(rows));
}

void ScorerView::onClose() {
    // A further click while the object waits for its destruction stops here, so closing is handled
    // once.
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
    callOnce(onCloseCB);
}

void ScorerView::onDestroy() {
    onCloseCB = nullptr;
}
