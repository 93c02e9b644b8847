#pragma once
#include "engine/core/Component.h"

// The look of a tab button: the selected one is wider, shows its caption and takes no tap.
class TabStatus : public engine::Component {
public:
    static constexpr float SELECTED_WIDTH = 1.25f;

    float orgW = 0;

    void onSelect();
    void onDiselct();

    void awake() override;

private:
    void look(bool selected);
};
