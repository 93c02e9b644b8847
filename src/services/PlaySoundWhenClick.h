#pragma once
#include "engine/core/Component.h"

// The click sound of a button: plain buttons (`isBtn`), close buttons (`isClose`) and open buttons (the
// rest). The engine has no button component yet, so the button's owner calls onClick when it is clicked.
class PlaySoundWhenClick : public engine::Component {
public:
    bool isBtn = false;
    bool isClose = false;

    void onClick() const;
};
