/*
 * Lists the event matches and counts down to the next draw. Opening, the refresh button and a
 * row's expiry alert all go through refreshView, which renews the matches if needed and feeds the
 * list. The per-frame update touches just the countdown and the button, never the list.
 */
#include "ui/economy/EventMatchView.h"

#include <cstdint>
#include <string>

#include "career/K4REventsManager.h"
#include "career/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/framework/ListData.h"
#include "ui/framework/SimpleVList.h"

// The cast drops fractions of a second, so 59.9 counts as 59.
std::string eventRefreshText(double leftSeconds) {
    return LM::getText("refreshevents") + " : " +
           TimeUtil::GetTimeString(static_cast<std::int64_t>(leftSeconds));
}

EventMatchView* EventMatchView::create() {
    return EconomyLayouts::create<EventMatchView>(LAYOUT);
}

void EventMatchView::awake() {
    onClickAt(this, CLOSE_BTN, &EventMatchView::onClose);
    if (engine::Button* b = refreshBtn.get())
        b->onClick.add(whileAlive(this, [](EventMatchView& s) { s.onManuRefresh(); }));
}

void EventMatchView::start() {
    refreshView();
}

void EventMatchView::refreshView() {
    if (engine::Button* b = refreshBtn.get()) b->gameObject()->setActive(false);
    if (engine::GameObject* o = eventsObj.get()) o->setActive(true);
    // Must run before allEvents is read, or the list would show the expired matches.
    K4REventsManager::checkNeedRefresh();
    if (SimpleVList* list = eventsObj ? eventsObj->getComponentInChildren<SimpleVList>(true) : nullptr)
        list->setDataProvider(DataProviderUtil::make(K4REventsManager::allEvents()));
}

void EventMatchView::onManuRefresh() {
    refreshView();
}

void EventMatchView::update() {
    // The old value is tested, so the very first update already fills in the time; the next ones
    // are at frames 30 and 60.
    if (frame++ % COUNT_EVERY != 0) return;
    const double left = K4REventsManager::leftRefreshTime();
    if (engine::Text* t = refreshTxt.get()) t->setText(eventRefreshText(left));
    if (left <= 0)
        if (engine::Button* b = refreshBtn.get()) b->gameObject()->setActive(true);
}

void EventMatchView::onClose() {
    world().destroy(gameObject());
}
