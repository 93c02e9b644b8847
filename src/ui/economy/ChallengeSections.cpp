/*
 * Draws the event and free-kick sections and slides from the previous match to the current one
 * after progress. Both share showProgress, which compares the new index with the one in the
 * class's static currentDex. That static outlives the section, so progress made while the page was
 * closed is noticed at the next draw. The event section also polls the time left and redraws when
 * it runs out.
 */
#include "ui/economy/ChallengeSections.h"

#include <algorithm>
#include <string>

#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/EventMatchRender.h"
#include "ui/economy/EventMatchView.h"
#include "ui/economy/FreeKickMatchRender.h"
#include "ui/framework/UISlideEffect.h"

namespace {

// The slide from the previous item to the current one plays once, on the first draw after progress.
void showProgress(int& currentDex, int i, engine::GameObject* pre, UISlideEffect* nowS, UISlideEffect* preS) {
    // From 1 to 2 is progress. From -1, the first draw, or from 4 back to 0 after new matches, the
    // previous cell is just hidden.
    const bool progressed = currentDex >= 0 && currentDex < i;
    if (progressed) {
        if (nowS) {
            nowS->autoShow = true;
            nowS->setEnabled(true);
        }
        if (pre) pre->setActive(true);
        if (preS) preS->setEnabled(true);
    } else if (pre) {
        pre->setActive(false);
    }
    // Stored on every draw, so that redrawing the same match does not slide again.
    currentDex = i;
}

template <class Cell>
engine::GameObject* objectOf(const engine::Ref<Cell>& cell) {
    return cell ? cell->gameObject() : nullptr;
}

}  // namespace

namespace {

// The slides play only when progress is found, so they wait switched off.
void holdSlides(UISlideEffect* nowS, UISlideEffect* preS) {
    if (nowS) nowS->setEnabled(false);
    if (preS) preS->setEnabled(false);
}

}  // namespace

void EventsPartView::awake() {
    holdSlides(nowS.get(), preS.get());
}

void FreeKickMatchPart::awake() {
    holdSlides(nowS.get(), preS.get());
}

void EventsPartView::start() {
    refreshView();
    _started = true;
}

void EventsPartView::onEnable() {
    refreshWords_ = LM::getText("refreshevents");
    refreshLabel_.reserve(refreshWords_.size() + 32);
    // No real time equals this value, so the next count writes the label even if the seconds are
    // the same as before.
    shownSeconds_ = std::numeric_limits<std::int64_t>::min();
    // On the first enabling start has not run yet and does the drawing itself; later ones redraw
    // here.
    if (_started) refreshView();
}

void EventsPartView::manuRefresh() {
    K4REventsManager::refreshEvents();
    refreshView();
}

void EventsPartView::refreshView() {
    // Must come before the list and the current match are read, since it may draw new events.
    K4REventsManager::checkNeedRefresh();
    std::vector<K4REventMatchVO>& events = K4REventsManager::allEvents();
    const K4REventMatchVO* current = K4REventsManager::currentMatch();
    if (!current) return;
    // The index comes from the pointer's distance to the list's first element, so currentMatch
    // must point into this same list.
    const int i = static_cast<int>(current - events.data());
    if (engine::Text* t = titleTxt.get())
        t->setText(LM::getText("eventMatch") + "(" + std::to_string(std::max(i + 1, 1)) + "/" +
                   std::to_string(events.size()) + ")");
    if (EventMatchRender* now = nowRender.get()) now->setData(*current);
    if (EventMatchRender* pre = preRender.get(); pre && i > 0)
        pre->setData(events[static_cast<std::size_t>(i - 1)]);
    showProgress(currentDex, i, objectOf(preRender), nowS.get(), preS.get());
}

void EventsPartView::update() {
    // Runs on frame 0, 30, 60 and so on, which also bounds how late an expired list is noticed.
    if (frame++ % COUNT_EVERY != 0) return;
    const double left = K4REventsManager::leftRefreshTime();
    showRefreshTime(left);
    if (left <= 0) refreshView();
}

void EventsPartView::showRefreshTime(double left) {
    const auto seconds = static_cast<std::int64_t>(left);
    engine::Text* t = refreshTxt.get();
    // Whole seconds are compared: 59.9 and 59.2 both give 59, and the second one writes nothing.
    if (!t || seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    // As eventRefreshText writes it; a time string is short enough to need no heap of its own.
    refreshLabel_.assign(refreshWords_);
    refreshLabel_ += " : ";
    refreshLabel_ += TimeUtil::GetTimeString(seconds);
    t->setText(refreshLabel_);
}

void FreeKickMatchPart::start() {
    refreshView();
    _started = true;
}

void FreeKickMatchPart::onEnable() {
    if (_started) refreshView();
}

void FreeKickMatchPart::refreshView() {
    // A new record each time: the opponent is drawn anew at every redraw.
    const K4RFreeKickMatchVO current = K4RFreeKickMatchManager::currentMatchVO();
    // The level serves as the index, so level 0 has no previous match to fill in.
    const int i = current.level;
    if (engine::Text* t = titleTxt.get()) t->setText(LM::getText("freeKickMaster"));
    if (FreeKickMatchRender* now = nowRender.get()) now->setData(current);
    if (FreeKickMatchRender* pre = preRender.get(); pre && i > 0)
        pre->setData(K4RFreeKickMatchManager::getMatchVO(i - 1));
    showProgress(currentDex, i, objectOf(preRender), nowS.get(), preS.get());
}
