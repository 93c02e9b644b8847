/*
 * Lists the slots' titles with their numbers and lets keys 1 to 3 act on the slot of that
 * position.
 */
#include "ui/hub/SlotsView.h"

#include <string>

#include "engine/input/Input.h"

void SlotsView::start() {
    std::string text;
    for (const auto& slot : slots) {
        if (slot) text += std::to_string(slot->dex + 1) + ": " + slot->title() + "\n";
    }
    setText(text + "1-3: load, or a new career in an empty slot");
}

void SlotsView::readKeys() {
    static constexpr engine::KeyCode keys[] = {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                               engine::KeyCode::Alpha3};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || !engine::Input::getKeyDown(keys[i])) continue;
        // onNew is tried only when onLoad refuses; the view closes only if one succeeded.
        if (slots[i]->onLoad() || slots[i]->onNew()) close();
        return;
    }
}
