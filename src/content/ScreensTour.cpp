/*
 * Runs a fixed table of layouts in a loop, each entry pairing a layout path with a function that
 * opens it and returns its root object. The component keeps that root, destroys it when the time
 * is up and opens the next entry. Time is counted in updates, not seconds.
 */
#include "content/ScreensTour.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/framework/Alert.h"
#include "ui/framework/AsynLoadingView.h"
#include "ui/framework/BlockCanvas.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/SwitchSceneMask.h"
#include "ui/framework/TopBar.h"
#include "ui/framework/UiLayouts.h"

namespace {

// Lets every opener return a plain object, whatever its screen class; a screen that could not be
// created becomes null.
template <class T>
engine::GameObject* rootOf(T* screen) {
    return screen ? screen->gameObject() : nullptr;
}

engine::GameObject* openAlert() {
    Alert* alert = Alert::create("Leave this career and go back to the save slots?", nullptr, nullptr, true);
    if (alert) alert->setBtnStr(LM::getText("ok"), LM::getText("cancel"));
    return rootOf(alert);
}

engine::GameObject* openBlocker() {
    engine::GameObject* root = UiLayouts::instantiate(BlockCanvas::LAYOUT);
    // The block lasts as long as the layout is shown at 60 frames a second: 120 / 60 = 2 s. The
    // cast keeps the division in floating point for values that do not divide evenly.
    if (BlockCanvas* blocker = root ? root->getComponent<BlockCanvas>() : nullptr)
        blocker->show(static_cast<float>(ScreensTour::FRAMES_PER_LAYOUT) / 60);
    return root;
}

engine::GameObject* openMask() {
    SwitchSceneMask* mask = SwitchSceneMask::create();
    if (mask) mask->fadeOut(0.8f);
    return rootOf(mask);
}

// The bar needs a canvas of its own: screens place it inside theirs.
engine::GameObject* openStarPointsBar() {
    engine::GameObject* screen = UiLayouts::of(*engine::World::current())
                                     .instantiateText(R"(<Object name="StarPointsBarScreen" anchors="stretch">
                                         <Canvas/><Image color="#0b1a2bff"/></Object>)",
                                                      "ScreensTest");
    if (!screen) return nullptr;
    // The bar hangs under the screen and the screen is what gets returned, so destroying that one
    // object removes both.
    engine::GameObject* bar = UiLayouts::instantiate("ui/league/StarPointsBar", screen->transform());
    if (auto* points = bar ? bar->getComponent<StarPointsBar>() : nullptr) points->setValue(0, 3200, 0.3f);
    return screen;
}

// A plain function pointer, so an opener can be a function or a lambda without captures.
struct Stop {
    const char* layout;
    engine::GameObject* (*open)();
};

// The size is part of the type: a new layout needs both its entry and a larger number in the two
// array types.
const std::array<Stop, 10>& stops() {
    static const std::array<Stop, 10> all = {{
        {Alert::LAYOUT, openAlert},
        {GameHint::LAYOUT, [] { return rootOf(GameHint::create("Career saved", engine::Color::green)); }},
        {BlockCanvas::LAYOUT, openBlocker},
        {SwitchSceneMask::LAYOUT, openMask},
        {StageLoading::LAYOUT, [] { return rootOf(StageLoading::create(LM::getText("loading"), true)); }},
        {StageLoading2::LAYOUT, [] { return rootOf(StageLoading2::create(LM::getText("loading"), false)); }},
        {AsynLoadingView::LAYOUT, [] { return rootOf(AsynLoadingView::create()); }},
        {TopBar::LAYOUT, [] { return rootOf(TopBar::create()); }},
        {StarPointsView::LAYOUT, [] { return rootOf(StarPointsView::create()); }},
        {"ui/league/StarPointsBar", openStarPointsBar},
    }};
    return all;
}

}  // namespace

std::size_t ScreensTour::count() {
    return stops().size();
}

const char* ScreensTour::layoutAt(std::size_t index) {
    // at() throws on an index outside the table, unlike the unchecked access in showLayout.
    return stops().at(index).layout;
}

void ScreensTour::start() {
    showLayout(0);
}

void ScreensTour::update() {
    // The count restarts at 0 with each layout, so the 120th update after opening switches. After
    // the last one, (9 + 1) % 10 leads back to 0.
    if (++_frame >= FRAMES_PER_LAYOUT) showLayout((_index + 1) % count());
}

// The index must be below count(). The old layout is given up before the new one opens; _open is
// empty on the first call or when an opener returned null, and then there is nothing to destroy. A
// layout that fails to open still gets its caption and its full time.
void ScreensTour::showLayout(std::size_t index) {
    if (engine::GameObject* open = _open.get()) world().destroy(open);
    _index = index;
    _frame = 0;
    _open = stops()[index].open();
    // The caption counts from one: index 0 reads "1/10" followed by the layout's path.
    if (engine::Text* t = caption.get())
        t->setText(std::to_string(index + 1) + "/" + std::to_string(count()) + "  " + stops()[index].layout);
}
