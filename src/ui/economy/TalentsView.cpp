/*
 * Records the newly unlocked talents, then hands the talent ids to the cells found in the layout.
 * The cells draw themselves later, from their own update.
 */
#include "ui/economy/TalentsView.h"

#include <vector>

#include "career/TalentsUtil.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/TalentRender.h"

void unlockNewTalents() {
    for (int id : TalentsUtil::getAllNewUnlockedTalent())
        TalentsUtil::unlockTalent(id, false);
}

TalentsView* TalentsView::create(int newID) {
    TalentsView* view = EconomyLayouts::create<TalentsView>(LAYOUT);
    if (view) view->newID = newID;
    return view;
}

void TalentsView::awake() {
    onClickAt(this, CLOSE_BTN, &TalentsView::onClose);
}

void TalentsView::start() {
    // Unlocking comes before the cells get their data, since each cell reads its talent's status
    // when it redraws.
    unlockNewTalents();
    const std::vector<const TalentVO*>& talents = TalentsConfProxy::instance().talentsList();
    std::vector<TalentRender*> cells = gameObject()->getComponentsInChildren<TalentRender>(true);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i < talents.size()) {
            cells[i]->setData(talents[i]->id);
        } else {
            // The layout fixes the number of cells: with 12 cells and 10 talents, cells 10 and 11
            // are hidden.
            cells[i]->gameObject()->setActive(false);
        }
    }
}

void TalentsView::onClose() {
    world().destroy(gameObject());
}
