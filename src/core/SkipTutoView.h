#pragma once
#include "engine/core/Component.h"

// The skip-tutorial button; it stays until the kick's direction and power are chosen. A stand-in until the
// screens are built: the button is not drawn and skips nothing.
class SkipTutoView : public engine::Component {
public:
    static SkipTutoView* create();

    void update() override;
};
