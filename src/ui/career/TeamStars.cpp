/*
 * Turns a team or a half-star value into slots and switches each slot's "full" and "half" children
 * to match. Both are set every time, so a lower value clears what a higher one had lit.
 */
#include "ui/career/TeamStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/career/TableRules.h"

namespace {

void showChild(engine::Transform* slot, const char* name, bool on) {
    if (engine::Transform* t = slot->find(name)) t->gameObject()->setActive(on);
}

}  // namespace

void TeamStars::setStar(int teamID) {
    setStarValue(teamStarsOf(teamID));
}

void TeamStars::setStarValue(int v) {
    _shown = v;
    const auto slots = starSlots(v);
    const auto& children = transform()->children();
    // Stops at the shorter of the two, so a layout with fewer children is filled as far as it
    // goes.
    for (std::size_t i = 0; i < slots.size() && i < children.size(); ++i) {
        showChild(children[i], "full", slots[i] == StarSlot::FULL);
        showChild(children[i], "half", slots[i] == StarSlot::HALF);
    }
}
