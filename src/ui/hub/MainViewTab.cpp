/*
 * Collects the hub's pages and tab buttons, opens the tab that suits the current game mode, and
 * then switches pages on each tap. A button and its page are tied only by sharing an index in btns
 * and views. The first page is shown directly, while later changes go through setCurrentTab, which
 * tells the old page to leave and the new one to enter, updates the tab looks, locks taps briefly,
 * plays a sound and announces the new index.
 */
#include "ui/hub/MainViewTab.h"

#include "career/K4RGlobalSession.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "services/SoundManager.h"
#include "ui/economy/TrainingView.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UIEffectsControler.h"
#include "ui/hub/HubTabRules.h"
#include "ui/hub/MainBaseView.h"
#include "ui/hub/TabStatus.h"

namespace {

MainBaseView* pageOf(const engine::Ref<engine::GameObject>& view) {
    return view ? view->getComponent<MainBaseView>() : nullptr;
}

}  // namespace

void MainViewTab::awake() {
    if (engine::Transform* parent = transform()->parent()) {
        if (engine::Transform* pages = parent->find("pages"))
            for (engine::Transform* page : pages->children())
                views.emplace_back(page->gameObject());
    }
}

void MainViewTab::start() {
    for (engine::Button* b : gameObject()->getComponentsInChildren<engine::Button>(true)) {
        // The order found here is the tab index, so the buttons must stand in the same order as
        // the children of "pages".
        btns.emplace_back(b);
        b->onClick.add(whileAlive(this, [b](MainViewTab& self) { self.switchTab(b); }));
    }
    // Worked out before the mode is set back to LEAGUE below, since it depends on the mode the hub
    // was entered with.
    const int first = HubTabRules::firstTab(KickSession::mode);
    if (KickSession::mode == KickGameMode::TRAINING) TrainingView::create();
    if (first == HubTabRules::NEXT_MATCH) {
        KickSession::mode = KickGameMode::LEAGUE;
        if (UIEffectsControler* effects = UIEffects.get()) effects->showEffects();
    }
    directlyShow(first);
}

void MainViewTab::switchTab(const engine::Button* b) {
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (btns[i].get() == b) setCurrentTab(static_cast<int>(i));
}

void MainViewTab::directlyShow(int dex) {
    _currentTab = dex;
    // Both loops visit each entry, so an index outside a list leaves that whole list unselected or
    // hidden.
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        select(i, i == dex);
    for (int i = 0; i < static_cast<int>(views.size()); ++i)
        if (engine::GameObject* page = views[static_cast<std::size_t>(i)].get()) page->setActive(i == dex);
}

void MainViewTab::setCurrentTab(int v) {
    const int o = _currentTab;
    // A tap on the open tab ends here, without slide, sound or event.
    if (v == o) return;
    auto view = [this](int i) -> engine::Ref<engine::GameObject> {
        return i >= 0 && i < static_cast<int>(views.size()) ? views[static_cast<std::size_t>(i)] : nullptr;
    };
    if (o >= 0) {
        if (MainBaseView* old = pageOf(view(o)))
            old->onStartExit(v < o ? SlideDirection::rightToLeft : SlideDirection::leftToRight);
        select(o, false);
    }
    // Set before the page and event callbacks below, so that a callback reading currentTab() gets
    // the new index. From tab 1 to tab 3 the old page was given leftToRight and the new one gets
    // rightToLeft.
    _currentTab = v;
    if (engine::Ref<engine::GameObject> page = view(v)) {
        page->setActive(true);
        if (MainBaseView* next = pageOf(page))
            next->onStartEnter(o < v ? SlideDirection::rightToLeft : SlideDirection::leftToRight);
    }
    select(v, true);
    lockTaps();
    SoundManager::playSound(SoundManager::tabSound, 0, 1, 1);
    K4RGlobalSession::instance()->onTabChange.invoke(v);
}

void MainViewTab::select(int dex, bool selected) {
    if (dex < 0 || dex >= static_cast<int>(btns.size()) || !btns[static_cast<std::size_t>(dex)]) return;
    if (auto* look = btns[static_cast<std::size_t>(dex)]->gameObject()->getComponent<TabStatus>()) {
        if (selected)
            look->onSelect();
        else
            look->onDiselct();
    }
}

// No second tap lands while the slide starts.
void MainViewTab::lockTaps() {
    engine::Canvas* canvas = getComponentInParent<engine::Canvas>();
    if (!canvas) return;
    canvas->hitTesting = false;
    // The canvas may be destroyed before the delay ends, so the callback keeps a Ref and tests it
    // rather than a raw pointer.
    engine::Ref<engine::Canvas> ref(canvas);
    DelayCall::call(
        [ref] {
            if (engine::Canvas* c = ref.get()) c->hitTesting = true;
        },
        HubTabRules::TAP_LOCK);
}
