/*
 * Runs the customisation screen and its tabs, and gives the pages inside it access to the shared
 * palette and preview figure. A page passes itself in, and the lookup climbs to the enclosing
 * screen and searches down from there, so pages need no reference to each other. The tabs pair
 * buttons with views by position.
 */
#include "ui/career/CustomPlayerView.h"

#include <utility>

#include "looks/PlayerColors.h"
#include "looks/PlayerModel.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/MenuFigure.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/TabLook.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

const CustomPlayerView* screenOf(const engine::Component& inside) {
    // The screen may pass itself, in which case no parent has to be searched.
    if (const auto* self = dynamic_cast<const CustomPlayerView*>(&inside)) return self;
    return inside.getComponentInParent<CustomPlayerView>();
}

}  // namespace

CustomPlayerView* CustomPlayerView::create(std::function<void()> cb) {
    auto* view = HubLayouts::create<CustomPlayerView>(LAYOUT);
    if (view) view->onCloseCB = std::move(cb);
    return view;
}

void CustomPlayerView::awake() {
    onClick(this, "closeBtn", &CustomPlayerView::onClose);
}

void CustomPlayerView::onClose() {
    world().destroy(gameObject());
    callOnce(onCloseCB);
    SoundManager::playSound(SoundManager::closeClickSound, 0, 1, 1);
}

const PlayerColors* CustomPlayerView::paletteOf(const engine::Component& inside) {
    const CustomPlayerView* screen = screenOf(inside);
    return screen ? screen->getComponentInChildren<PlayerColors>(true) : nullptr;
}

PlayerModel* CustomPlayerView::previewOf(const engine::Component& inside) {
    const CustomPlayerView* screen = screenOf(inside);
    // Each step may find nothing, so callers must expect null and go on without a preview.
    MenuFigure* figure = screen ? part<MenuFigure>(*screen, FIGURE) : nullptr;
    return figure ? figure->model() : nullptr;
}

void CustomPlayerTabs::start() {
    // Emptied first so that indexes match the buttons found now. Their order must follow that of
    // views, since button 2 opens views[2].
    btns.clear();
    for (engine::Button* b : gameObject()->getComponentsInChildren<engine::Button>(true)) {
        btns.emplace_back(b);
        b->onClick.add(whileAlive(this, [b](CustomPlayerTabs& self) { self.onClick(b); }));
    }
    setCurrentTab(0);
}

void CustomPlayerTabs::setCurrentTab(int v) {
    _currentTab = v;
    // Goes by the number of views: one without a button of its own is still switched, with null
    // for the button.
    for (std::size_t i = 0; i < views.size(); ++i)
        showTab(i < btns.size() ? btns[i].get() : nullptr, views[i].get(), static_cast<int>(i) == v);
}

void CustomPlayerTabs::onClick(const engine::Button* btn) {
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (btns[i].get() == btn) setCurrentTab(static_cast<int>(i));
    SoundManager::playSound(SoundManager::tabSound, 0, 1, 1);
}
