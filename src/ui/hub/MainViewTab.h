#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class UIEffectsControler;

// The hub's tab bar: its buttons and the pages by tab index. The pages are the children of the hub's
// "pages" object, in order; a tab changes pages with a slide.
class MainViewTab : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> views;
    std::vector<engine::Ref<engine::Button>> btns;
    engine::Ref<UIEffectsControler> UIEffects;

    int currentTab() const { return _currentTab; }
    // Slides the old page out and the new one in; the tab bar takes no tap for a moment.
    void setCurrentTab(int v);
    void switchTab(const engine::Button* b);
    // Shows the page at once: no slide, sound or event.
    void directlyShow(int dex);
    // Whether newDex slides in from the right; called by nothing.
    static bool getSlideEffect(int oldDex, int newDex, bool show) {
        return show ? newDex < oldDex : oldDex < newDex;
    }

    void awake() override;
    void start() override;

private:
    void select(int dex, bool selected);
    void lockTaps();

    int _currentTab = -1;
};
