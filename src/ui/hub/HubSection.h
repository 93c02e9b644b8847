#pragma once
#include <string>

#include "engine/core/Component.h"

// A hub page's slot for a screen family's own section: the section's layout is copied under this object
// when it wakes, so the section keeps one layout whether a page or a screen shows it.
class HubSection : public engine::Component {
public:
    std::string layout;

    void awake() override;
};
