#pragma once
#include <string>

#include "engine/core/Component.h"

// One career save slot of "SlotsScene": loads the slot's career, or starts a new one in an empty slot. A
// stand-in: no buttons; the slot screen's keys choose.
class SaveSlotRender : public engine::Component {
public:
    static constexpr float LOAD_DELAY = 1.0f;  // seconds of the loading screen

    int dex = 0;

    bool hasData() const;
    // The slot's title line.
    std::string title() const;

    void onLoad();
    void onNew();
};
