#pragma once
#include <string>

#include "career/K4RGlobalCookie.h"
#include "engine/core/Component.h"

// What a slot offers by the state of its file. A file that holds no career offers a new one (the store
// keeps the old file aside when it is made) and says so; a file that cannot be read at the moment offers
// nothing, so that no career is made or deleted over it unseen.
struct SlotOffer {
    bool load = false;
    bool del = false;
    bool newCareer = false;

    static SlotOffer of(K4RGlobalCookie::SlotState state);
    bool operator==(const SlotOffer&) const = default;
};

// One career save slot of "SlotsScene": loads the slot's career, starts a new one in an empty slot, or
// deletes the slot.
class SaveSlotRender : public engine::Component {
public:
    static constexpr float LOAD_DELAY = 1.0f;  // seconds of the loading screen

    int dex = 0;

    std::string fileName() const { return K4RGlobalCookie::getNameBySlotIndex(dex); }
    K4RGlobalCookie::SlotRead read() const { return K4RGlobalCookie::readSlot(fileName()); }
    SlotOffer offer() const { return SlotOffer::of(read().state); }
    // The slot's title line.
    std::string title() const;

    // Each does nothing unless the slot offers it now.
    bool onLoad();
    bool onNew();
    // The confirmed deletion.
    bool deleteSlot();
};
