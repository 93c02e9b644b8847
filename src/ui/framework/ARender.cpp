/*
 * Gives list cells their delayed redraw and their click handling. Writing data only raises a flag,
 * which update turns into one refreshView, however often the data was set in between.
 */
#include "ui/framework/ARender.h"

#include <utility>

#include "engine/core/Transform.h"
#include "services/SoundManager.h"
#include "ui/framework/SimpleVList.h"

void ARender::setData(std::any data) {
    _data = std::move(data);
    _needRefreshView = true;
    onSetData();
}

void ARender::onClickRender() {
    if (playSoundWhenSelect && SoundManager::instance())
        SoundManager::playSound(SoundManager::btnClickSound, 0, 1, 1);
}

void ARender::onPointerClick(engine::PointerEventData&) {
    if (!canClick) return;
    // The cell's own click action runs before the list is told of the selection.
    onClickRender();
    if (!needUpdateSelectRender) return;
    engine::Transform* parent = transform()->parent();
    if (auto* list = parent ? parent->gameObject()->getComponent<SimpleVList>() : nullptr)
        list->refreshSelectedRender(gameObject());
}

void ARender::onPointerDown(engine::PointerEventData&) {
    onMouseDown();
}

void ARender::onPointerUp(engine::PointerEventData&) {
    onMouseUp();
}

void ARender::update() {
    if (!_needRefreshView) return;
    // Cleared before the call, so an override that skips the base version does not redraw every
    // frame.
    _needRefreshView = false;
    refreshView();
}
