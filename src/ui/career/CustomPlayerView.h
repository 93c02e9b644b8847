#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class PlayerColors;
class PlayerModel;

// The player's customisation: name, skin, number, hair, beard, kit and shoes over four tabs, each choice
// written to the career and saved at once, the preview figure re-dressed. No confirm step: closing keeps
// everything.
class CustomPlayerView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/CustomPlayerView";
    static constexpr const char* FIGURE = "figure";

    std::function<void()> onCloseCB;

    static CustomPlayerView* create(std::function<void()> cb);
    void onClose();

    // The palette and the preview of the screen a page or cell belongs to; null outside one.
    static const PlayerColors* paletteOf(const engine::Component& inside);
    static PlayerModel* previewOf(const engine::Component& inside);

    void awake() override;
};

// The customisation's tab bar over its four pages.
class CustomPlayerTabs : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> btns;
    std::vector<engine::Ref<engine::GameObject>> views;

    int currentTab() const { return _currentTab; }
    void setCurrentTab(int v);
    void onClick(const engine::Button* btn);

    void start() override;

private:
    int _currentTab = 0;
};
