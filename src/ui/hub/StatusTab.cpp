/*
 * Pairs buttons and panels by index, so their order must match; a tap looks up its button's index
 * and shows that panel.
 */
#include "ui/hub/StatusTab.h"

#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/TabLook.h"

void StatusTab::start() {
    // Cleared first so that indexes begin at 0 again; inactive buttons count too.
    btns.clear();
    for (engine::Button* b : gameObject()->getComponentsInChildren<engine::Button>(true)) {
        btns.emplace_back(b);
        b->onClick.add(whileAlive(this, [b](StatusTab& self) { self.switchTab(b); }));
    }
    setCurrentTab(0);
}

void StatusTab::setCurrentTab(int v) {
    _currentTab = v;
    for (std::size_t i = 0; i < views.size(); ++i)
        showTab(i < btns.size() ? btns[i].get() : nullptr, views[i].get(), static_cast<int>(i) == v);
}

void StatusTab::switchTab(const engine::Button* b) {
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (btns[i].get() == b) setCurrentTab(static_cast<int>(i));
    SoundManager::playSound(SoundManager::tabSound, 0, 1, 1);
}
