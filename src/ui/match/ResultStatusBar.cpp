/*
 * Shows the goals needed to lose, draw or win as three groups of markers, with a pointer that
 * moves to the current result. start collects the markers into one flat list, and refreshView
 * lights as many as the match conditions call for. setGolas picks its target from the markers then
 * visible, so it needs start and setData to have run first; update carries out the movement.
 */
#include "ui/match/ResultStatusBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/match/StatusBarRules.h"

namespace {

// The order must match the counts and lists arrays in refreshView, which are read with the same
// index.
constexpr const char* SEGMENTS[] = {"loseList", "drawList", "winList"};

}  // namespace

void ResultStatusBar::start() {
    started_ = true;
    for (const char* segment : SEGMENTS) {
        engine::Transform* list = transform()->find(segment);
        for (int i = 0; i < StatusSegments::MAX_MARKERS; ++i) {
            // A missing marker is stored as an empty reference, so each segment fills exactly
            // MAX_MARKERS places. The second draw marker is thus always at MAX_MARKERS + 1.
            engine::Transform* m = list && i < list->childCount() ? list->child(i) : nullptr;
            allRenders_.emplace_back(m ? m->gameObject() : nullptr);
        }
    }
    if (engine::Transform* bar = transform()->find("progressBar")) bar->gameObject()->setActive(false);
    refreshView();
}

void ResultStatusBar::setData(const WinConData& data) {
    data_ = data;
    hasData_ = true;
    refreshView();
}

void ResultStatusBar::refreshView() {
    // start and setData may come in either order; whichever is second does the drawing.
    if (!started_ || !hasData_) return;
    const StatusSegments s = statusSegments(data_);
    const int counts[] = {s.lose, s.draw, s.win};
    const bool lists[] = {s.loseShown, s.drawShown, s.winShown};
    for (int seg = 0; seg < 3; ++seg) {
        if (engine::Transform* list = transform()->find(SEGMENTS[seg]))
            list->gameObject()->setActive(lists[seg]);
        for (int i = 0; i < StatusSegments::MAX_MARKERS; ++i) {
            const int index = seg * StatusSegments::MAX_MARKERS + i;
            engine::GameObject* m = allRenders_[static_cast<std::size_t>(index)].get();
            if (m) m->setActive(i < counts[seg]);
        }
    }
}

std::vector<bool> ResultStatusBar::markersShown() const {
    std::vector<bool> shown;
    for (const engine::Ref<engine::GameObject>& m : allRenders_)
        shown.push_back(m && m->activeInHierarchy());
    return shown;
}

engine::Transform* ResultStatusBar::targetOf(int index) const {
    // -1 is a real target, the place before the first marker.
    if (index == -1) return transform()->find("startPoint");
    if (index < 0 || index >= static_cast<int>(allRenders_.size())) return nullptr;
    engine::GameObject* m = allRenders_[static_cast<std::size_t>(index)].get();
    return m ? m->transform() : nullptr;
}

void ResultStatusBar::setGolas(int goals, bool lerp) {
    const int index = statusPointerTarget(markersShown(), goals);
    engine::Transform* target = index == NO_TARGET ? nullptr : targetOf(index);
    engine::Transform* bar = transform()->find("progressBar");
    if (!target || !bar) return;
    target_ = index;
    bar->gameObject()->setActive(true);
    moveTo_ = target->position();
    if (!lerp) {
        bar->setPosition(moveTo_);
        // A negative start time means no movement, which also cancels one still under way.
        moveStart_ = -1;
        return;
    }
    // A call during a movement starts again from where the pointer is, with the full MOVE_TIME
    // ahead.
    moveFrom_ = bar->position();
    moveStart_ = engine::Time::time();
}

bool ResultStatusBar::pointerShown() const {
    const engine::Transform* bar = transform()->find("progressBar");
    return bar && bar->gameObject()->activeSelf();
}

void ResultStatusBar::update() {
    if (moveStart_ < 0) return;
    engine::Transform* bar = transform()->find("progressBar");
    if (!bar) return;
    // Linear movement: half of MOVE_TIME puts the pointer midway. The clamp makes a late frame
    // land exactly on the target instead of past it.
    const float t = std::clamp((engine::Time::time() - moveStart_) / MOVE_TIME, 0.0f, 1.0f);
    bar->setPosition(moveFrom_ + (moveTo_ - moveFrom_) * t);
    if (t >= 1.0f) moveStart_ = -1;
}
