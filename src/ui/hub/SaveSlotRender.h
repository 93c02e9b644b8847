#pragma once
#include <string>

#include "career/K4RGlobalCookie.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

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
    engine::Ref<engine::Button> newBtn, delBtn, loadBtn;
    engine::Ref<engine::Text> nameTxt;
    engine::Color haveDataColor{0.18f, 0.55f, 0.34f, 1};
    engine::Color noDataColor{0.35f, 0.38f, 0.42f, 1};
    engine::Ref<engine::Image> titleImg;

    std::string fileName() const { return K4RGlobalCookie::getNameBySlotIndex(dex); }
    K4RGlobalCookie::SlotRead read() const { return K4RGlobalCookie::readSlot(fileName()); }
    SlotOffer offer() const { return SlotOffer::of(read().state); }
    // The slot's title line.
    std::string title() const;

    // Redraws the slot from its file.
    void refreshView();
    // Each does nothing unless the slot offers it now; load and new lock the screen against a second tap.
    bool onLoad();
    bool onNew();
    // Asks first.
    void onDel();
    // The confirmed deletion.
    bool deleteSlot();

    void awake() override;
    void start() override;

private:
    void onLoadTap();
    void onNewTap();
    void leaveFor(const char* scene);
};
