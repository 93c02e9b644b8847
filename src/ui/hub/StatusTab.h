#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The player page's sub-panel switcher: the buttons below it pick the panel of the same position.
class StatusTab : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> btns;
    std::vector<engine::Ref<engine::GameObject>> views;

    int currentTab() const { return _currentTab; }
    void setCurrentTab(int v);
    void switchTab(const engine::Button* b);

    void start() override;

private:
    int _currentTab = -1;
};
