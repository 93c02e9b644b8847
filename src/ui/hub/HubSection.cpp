/*
 * Builds the layout named in the slot beneath it on waking.
 */
#include "ui/hub/HubSection.h"

#include "engine/core/Transform.h"
#include "ui/economy/EconomyLayouts.h"

void HubSection::awake() {
    if (!layout.empty()) EconomyLayouts::instantiate(layout, transform());
}
