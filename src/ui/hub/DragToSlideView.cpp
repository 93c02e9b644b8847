/*
 * Follows a press from down to up and turns it into a tab change. update notes where and when a
 * press on the hub began, HubTabRules judges the movement at release, and onDrag applies it unless
 * an alert is up, the canvas is disabled or the last swipe was too recent.
 */
#include "ui/hub/DragToSlideView.h"

#include "core/UICamera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/Alert.h"
#include "ui/hub/HubTabRules.h"
#include "ui/hub/MainViewTab.h"

MainViewTab* DragToSlideView::tabBar() const {
    return transform()->root()->gameObject()->getComponentInChildren<MainViewTab>();
}

bool DragToSlideView::pressIsOnHub() const {
    engine::GameObject* hit = UICamera::firstHitUI();
    // A press over no interface element counts as the hub's own.
    return !hit || hit->transform()->root() == transform()->root();
}

void DragToSlideView::update() {
    _frame += 1;
    if (engine::Input::getMouseButtonDown(0) && pressIsOnHub()) {
        _downPos = engine::Input::mousePosition();
        _downTime = engine::Time::time();
        _isDown = true;
    }
    if (!engine::Input::getMouseButtonUp(0)) return;
    const engine::Vector3 d = engine::Input::mousePosition() - _downPos;
    // A release can follow a press that was not tracked, leaving an old _downPos, so _isDown goes
    // into the judgement. An empty result means no swipe; otherwise true means right.
    const auto right = HubTabRules::swipe(d.x, d.y, engine::Time::time() - _downTime,
                                          static_cast<float>(engine::Screen::width()), _isDown);
    if (right) onDrag({*right ? 1.0f : -1.0f, 0, 0});
    _isDown = false;
}

void DragToSlideView::onDrag(engine::Vector3 dir) {
    auto* canvas = transform()->root()->gameObject()->getComponentInChildren<engine::Canvas>();
    if (Alert::instance() || (canvas && !canvas->enabled())) return;
    MainViewTab* tabs = tabBar();
    if (!tabs) return;
    const int t =
        HubTabRules::swipeTarget(tabs->currentTab(), dir.x > 0, static_cast<int>(tabs->views.size()));
    const float now = engine::Time::time();
    if (now - _lastDragTime < HubTabRules::SWIPE_SPACING) return;
    // Refused swipes leave the time alone, so repeated tries do not extend the wait.
    _lastDragTime = now;
    tabs->setCurrentTab(t);
}
