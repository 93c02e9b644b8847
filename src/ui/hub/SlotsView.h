#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "ui/StandInView.h"
#include "ui/hub/SaveSlotRender.h"

// The slot screen's root. A stand-in face until the layouts: its text lists the three slots, and keys 1 to
// 3 load one, or start a new career in it when it offers one.
class SlotsView : public StandInView {
public:
    std::array<engine::Ref<SaveSlotRender>, 3> slots;

    void start() override;

protected:
    void readKeys() override;
};
