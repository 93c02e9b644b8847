/*
 * Turns a vector of data objects into child cells and keeps the two in step. Setting the data only
 * raises a flag; lateUpdate or refreshNow then runs refreshView, which pools or destroys the
 * present cells and calls createRender for each element. The insert methods skip that and add to
 * data and children directly. Pooled cells stay among the children, hidden, so the code that
 * counts, finds or selects cells has to pass over inactive ones. Children without an ARender are
 * not cells and survive a rebuild.
 */
#include "ui/framework/SimpleVList.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ARender.h"
#include "ui/framework/KeepRenderSibling.h"
#include "ui/framework/UiLayouts.h"

ARender* SimpleVList::cellOf(const engine::GameObject* o) {
    return o ? o->getComponent<ARender>() : nullptr;
}

// A copy: the walks below move children, and a cell's handler may call back into the list.
std::vector<engine::GameObject*> SimpleVList::childObjects() const {
    std::vector<engine::GameObject*> out;
    out.reserve(transform()->children().size());
    for (engine::Transform* t : transform()->children())
        out.push_back(t->gameObject());
    return out;
}

void SimpleVList::setDataProvider(DataProvider data) {
    _dataProvider = std::move(data);
    _needRefreshView = true;
}

void SimpleVList::refreshNow() {
    if (!_needRefreshView) return;
    refreshView();
}

void SimpleVList::lateUpdate() {
    if (_needRefreshView) refreshView();
}

void SimpleVList::refreshView() {
    // The selected cell may be about to show other data or be destroyed, so the selection doesn't
    // outlive a rebuild; onSelectRenderHandler is not told.
    _selectedRender.reset();
    for (engine::GameObject* child : childObjects()) {
        if (!cellOf(child)) continue;
        if (reuseRenders) {
            recycle(child);
        } else {
            world().destroy(child);
        }
    }
    if (_dataProvider) {
        // By index: a cell's onSetData may look at the list.
        for (std::size_t i = 0; i < _dataProvider->size(); ++i) {
            int index = static_cast<int>(i);
            engine::GameObject* cell = createRender((*_dataProvider)[i], index);
            if (!cell) continue;
            // Set again here because createRender is virtual and an override may leave it out.
            if (ARender* render = cellOf(cell)) render->renderOrder = index;
            // A reused cell still stands at its old child position. Moving each to the end in turn
            // gives data order and leaves unused pooled cells in front.
            cell->transform()->setAsLastSibling();
        }
    }
    adjustSiblings();
    _needRefreshView = false;
}

void SimpleVList::recycle(engine::GameObject* cell) {
    ARender* render = cellOf(cell);
    // A cell whose ARender is not enabled is neither hidden nor pooled, and stays in the list as
    // it is.
    if (!render || !render->enabled()) return;
    cell->setActive(false);
    // Cells left over from an earlier rebuild are met again as children, so the search keeps each
    // in the pool only once; otherwise one cell could be handed out for two elements.
    auto pooled = std::find_if(_reuseRenderList.begin(), _reuseRenderList.end(),
                               [cell](const engine::Ref<engine::GameObject>& r) { return r.get() == cell; });
    if (pooled == _reuseRenderList.end()) _reuseRenderList.emplace_back(cell);
}

engine::GameObject* SimpleVList::takePooled() {
    if (_reuseRenderList.empty()) return nullptr;
    // Cells A, B, C pooled in that order come back as C, B, A. With two elements, C and B are
    // shown and A stays hidden in the pool.
    engine::GameObject* cell = _reuseRenderList.back().get();
    _reuseRenderList.pop_back();
    // A dead entry is dropped and null returned, without trying the next one; createRender then
    // makes a new cell.
    if (!cell || cell->isDestroyPending() || !cellOf(cell)) return nullptr;
    cell->setActive(true);
    return cell;
}

std::string_view SimpleVList::getRenderTemplate(const std::any&) const {
    return renderTemplate;
}

engine::GameObject* SimpleVList::createRender(const std::any& pData, int nIndex) {
    // The template is asked for only when the pool gives nothing, so a pooled cell is reused
    // whatever getRenderTemplate would answer for pData.
    engine::GameObject* cell = takePooled();
    if (!cell) {
        cell = UiLayouts::instantiate(getRenderTemplate(pData), transform());
        if (!cell) return nullptr;
        cell->setActive(true);
    }
    if (ARender* render = cellOf(cell)) {
        render->renderOrder = nIndex;
        render->setData(pData);
    }
    return cell;
}

void SimpleVList::addData(std::any data, bool insertToLast) {
    ListData arr{std::move(data)};
    if (insertToLast) {
        insertLast(arr);
    } else {
        insertFirst(arr);
    }
}

// The vector is changed in place, so other holders of the same provider see the new elements. arr
// must not be that vector itself, since a vector can't insert its own range.
void SimpleVList::insertLast(const ListData& arr) {
    if (!_dataProvider) _dataProvider = std::make_shared<ListData>();
    _dataProvider->insert(_dataProvider->end(), arr.begin(), arr.end());
    for (const std::any& element : arr) {
        if (engine::GameObject* cell = createRender(element, 0)) cell->transform()->setAsLastSibling();
    }
    adjustSiblings();
}

void SimpleVList::insertFirst(const ListData& arr) {
    if (!_dataProvider) _dataProvider = std::make_shared<ListData>();
    _dataProvider->insert(_dataProvider->begin(), arr.begin(), arr.end());
    int k = 0;
    for (const std::any& element : arr) {
        // Counting up keeps the given order: a, b put before x, y gives a, b, x, y.
        if (engine::GameObject* cell = createRender(element, 0)) cell->transform()->setSiblingIndex(k);
        ++k;
    }
    adjustSiblings();
}

// Runs after each change of cells, since new ones are put at the very ends. Of several children
// kept first, the last one handled ends up foremost; those kept last keep their order.
void SimpleVList::adjustSiblings() {
    for (engine::GameObject* child : childObjects()) {
        auto* keep = child->getComponent<KeepRenderSibling>();
        if (!keep) continue;
        if (keep->keepInFirst) {
            child->transform()->setAsFirstSibling();
        } else {
            child->transform()->setAsLastSibling();
        }
    }
}

// An object that is not an active cell, or null, deselects all cells, and the handler gets null.
void SimpleVList::refreshSelectedRender(engine::GameObject* render) {
    _selectedRender.reset();
    for (engine::GameObject* child : childObjects()) {
        ARender* cell = child->activeSelf() ? cellOf(child) : nullptr;
        if (!cell) continue;
        if (child == render) {
            // _selectedRender is still empty while onSelect runs; it is set right after.
            cell->onSelect();
            _selectedRender = child;
        } else {
            cell->onDisSelect();
        }
    }
    if (onSelectRenderHandler) onSelectRenderHandler(_selectedRender.get());
}

int SimpleVList::getRenderNum() const {
    int n = 0;
    for (engine::Transform* t : transform()->children())
        n += t->gameObject()->activeSelf() && cellOf(t->gameObject());
    return n;
}

// dex counts all children, hidden ones too: with a hidden cell followed by A and B, both 0 and 1
// give A. A negative dex counts as 0.
engine::GameObject* SimpleVList::getRender(int dex) const {
    const auto& children = transform()->children();
    for (int i = std::max(0, dex); i < static_cast<int>(children.size()); ++i) {
        engine::GameObject* o = children[static_cast<std::size_t>(i)]->gameObject();
        if (o->activeSelf() && cellOf(o)) return o;
    }
    return nullptr;
}

engine::Vector2 SimpleVList::getRenderSize() const {
    ARender* first = gameObject()->getComponentInChildren<ARender>();
    if (!first) return {0, 0};
    engine::RectTransform* r = engine::RectTransform::of(first->gameObject());
    return r ? r->rect().size() : engine::Vector2{0, 0};
}

engine::Vector2 SimpleVList::getRenderSize(int dex) const {
    // Reads sizeDelta, where the overload without an index reads the size of the rectangle itself.
    engine::RectTransform* r = engine::RectTransform::of(getRender(dex));
    return r ? r->sizeDelta() : engine::Vector2{0, 0};
}

engine::Vector2 SimpleVList::getRenderPos(int dex) const {
    engine::RectTransform* r = engine::RectTransform::of(getRender(dex));
    return r ? r->offsetMin() : engine::Vector2{0, 0};
}

void SimpleVList::awake() {
    if (clearRendersWhenAwake) {
        for (engine::Transform* t : transform()->children()) {
            // Only hidden, not removed: with reuseRenders on, the first rebuild pools these
            // samples and fills them with data.
            if (cellOf(t->gameObject())) t->gameObject()->setActive(false);
        }
    }
    onInit();
}

void SimpleVList::onDestroy() {
    _reuseRenderList.clear();
}
