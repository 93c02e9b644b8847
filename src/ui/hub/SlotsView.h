#pragma once
#include "engine/core/Component.h"

// The root of "SlotsScene"; the three slots do the work.
class SlotsView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/SlotsView";
};
