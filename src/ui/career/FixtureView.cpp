/*
 * Lists the season's fixtures, or those of one cup, and in the season list brings the next match
 * into view. start filters the schedule and hands the rows to the list; a routine then waits a
 * frame, asks the simulation for the next match and searches the list's cells for it. The matching
 * cell is scrolled to, selected so that it blinks, and remembered.
 */
#include "ui/career/FixtureView.h"

#include <utility>
#include <vector>

#include "career/K4RGlobalSim.h"
#include "career/K4RScheduleVO.h"
#include "career/K4RUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/ARender.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

FixtureView* FixtureView::create(std::function<void()> onCloseCB, int cupID) {
    auto* view = HubLayouts::create<FixtureView>(LAYOUT);
    if (!view) return nullptr;
    view->onCloseCB = std::move(onCloseCB);
    view->cupID = cupID;
    return view;
}

void FixtureView::awake() {
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    onClick(this, "Panel/closeBtn", &FixtureView::onClose);
    onClick(this, "bg", &FixtureView::onClose);
}

void FixtureView::start() {
    std::vector<K4RScheduleVO> rows;
    // cupID 0 means the whole season; entries not marked canShow are left out either way.
    for (K4RScheduleVO& line : K4RUtil::getTotalSchedule())
        if (line.canShow && (cupID == 0 || line.cupID == cupID)) rows.push_back(std::move(line));
    _rows = static_cast<int>(rows.size());
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(rows));
    // A single cup's list stays where it is, with no row selected.
    if (cupID == 0) startRoutine(selectNext());
}

void FixtureView::onClose() {
    // The close button and the background both lead here; the check keeps a second tap from
    // closing again.
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
    callOnce(onCloseCB);
}

void FixtureView::onDestroy() {
    onCloseCB = nullptr;
}

engine::Routine FixtureView::selectNext() {
    // The cells are searched one frame after the list got its data, not in the same call.
    co_await engine::nextFrame();
    // Without skipping: the look-up must not close the rounds without a fixture of the player's.
    const std::optional<K4RAgainstVO> next = K4RGlobalSim::instance().getNextEnableMatch(false);
    SimpleVList* l = list.get();
    if (!next || !l) co_return;
    for (engine::Transform* child : l->transform()->children()) {
        auto* cell = child->gameObject()->getComponent<ARender>();
        const K4RScheduleVO* line =
            cell && child->gameObject()->activeSelf() ? cell->dataAs<K4RScheduleVO>() : nullptr;
        // The match is identified by cup and both teams in the same home and away order, and must
        // not be played yet; the first such cell wins.
        if (!line || line->isDone || line->cupID != next->cupID || line->team1 != next->team1 ||
            line->team2 != next->team2)
            continue;
        scrollToTarget(child->gameObject());
        engine::Canvas::forceUpdateCanvases();
        cell->onSelect();
        _selected = child->gameObject();
        break;
    }
}

void FixtureView::scrollToTarget(engine::GameObject* target) {
    // Brings the layout up to date first, because the positions read below depend on it.
    engine::Canvas::forceUpdateCanvases();
    SimpleVList* l = list.get();
    engine::ScrollRect* scroll = l ? l->getComponentInParent<engine::ScrollRect>() : nullptr;
    if (!l || !scroll || !target) return;
    const engine::Vector3 s = scroll->transform()->localPosition();
    const engine::Vector3 t = target->transform()->localPosition();
    // Moves the content opposite to the target's offset: scroll y -50 and target y -600 put the
    // content at y 650.
    l->transform()->setLocalPosition({-(s.x + t.x), -(s.y + t.y), 0});
}
