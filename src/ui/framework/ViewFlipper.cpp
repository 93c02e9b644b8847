/*
 * Turns the end of a drag into a target cell and eases the scroll content towards it. onEndDrag
 * picks an index, moveToDex clamps it and converts it to a content offset, and update closes the
 * distance frame by frame while _needDamp is set. Starting a drag or calling stopMove clears that
 * flag, so the glide gives way at once.
 */
#include "ui/framework/ViewFlipper.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/SimpleVList.h"

void ViewFlipper::awake() {
    _scrollRect = getComponent<engine::ScrollRect>();
}

SimpleVList* ViewFlipper::list() const {
    engine::ScrollRect* scroll = _scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    return content ? content->gameObject()->getComponent<SimpleVList>() : nullptr;
}

void ViewFlipper::onBeginDrag(engine::PointerEventData& data) {
    _needDamp = false;
    _startTime = engine::Time::time();
    _startPos = {data.position.x, data.position.y, 0};
}

void ViewFlipper::onEndDrag(engine::PointerEventData& data) {
    SimpleVList* l = list();
    int n = l ? l->getRenderNum() : 0;
    if (n == 0) return;
    int target = nearestToCenter(*l, n);
    float dx = data.position.x - _startPos.x;
    // Both limits must hold. From nearest cell 2, moving 30 pixels left within 0.35 seconds gives
    // 3; an index past either end is clamped by moveToDex.
    bool quick = engine::Time::time() - _startTime < FLICK_SECONDS && data.dragging;
    if (quick && dx < -FLICK_PIXELS) {
        ++target;
    } else if (quick && dx > FLICK_PIXELS) {
        --target;
    }
    moveToDex(target, false);
}

// Cells without the mark are skipped, and 0 results when no cell has one. The strict comparison
// gives a tie to the lower index.
int ViewFlipper::nearestToCenter(const SimpleVList& l, int n) const {
    engine::Transform* line = center.get();
    float x = line ? line->position().x : transform()->position().x;
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* cell = l.getRender(i);
        engine::Transform* mark = cell ? cell->transform()->find(CELL_CENTER) : nullptr;
        if (!mark) continue;
        float d = std::abs(mark->position().x - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void ViewFlipper::moveToDex(int dex, bool directReach) {
    SimpleVList* l = list();
    engine::ScrollRect* scroll = _scrollRect.get();
    int n = l ? l->getRenderNum() : 0;
    if (n == 0 || !scroll || !scroll->content) return;
    dex = engine::Mathf::Clamp(dex, 0, n - 1);
    engine::RectTransform* own = engine::RectTransform::of(gameObject());
    // The left gap that centres one cell: width 700 and cell 300 give 350 - 150 = 200. A cell at x
    // 600 then needs the offset -(600 - 200) = -400.
    float half = (own ? own->rect().width : 0) / 2 - l->getRenderSize().x / 2;
    float x = n == 1 ? 0 : -(l->getRenderPos(dex).x - half);
    scroll->stopMovement();
    _targetPos = {x, scroll->content->offsetMin().y};
    _needDamp = true;
    _currentRenderDex = dex;
    if (directReach) {
        // Cells are taken as evenly spread, so index 2 of 5 gives 0.5; a single cell would divide
        // by zero.
        scroll->setHorizontalNormalizedPosition(n < 2 ? 0
                                                      : static_cast<float>(dex) / static_cast<float>(n - 1));
        _needDamp = false;
        scroll->stopMovement();
    }
    if (onPageChange) onPageChange();
}

void ViewFlipper::stopMove() {
    _needDamp = false;
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->stopMovement();
}

// The content moves whole (its size kept) until its lower-left corner stands at the target.
void ViewFlipper::update() {
    if (!_needDamp) return;
    engine::ScrollRect* scroll = _scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    engine::Vector2 at = content->offsetMin();
    // The share of the gap covered is capped at 0.8, so a long frame cannot overshoot. At 0.02
    // seconds a gap of 100 shrinks by 20.
    engine::Vector2 step = (_targetPos - at) * std::min(engine::Time::deltaTime() * 10, 0.8f);
    // Proportional steps only approach the target, so the last unit is taken whole to end the
    // glide.
    if (std::abs(_targetPos.x - (at.x + step.x)) <= 1) {
        step = _targetPos - at;
        _needDamp = false;
    }
    content->setAnchoredPosition(content->anchoredPosition() + step);
}
