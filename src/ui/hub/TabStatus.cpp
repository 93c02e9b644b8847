/*
 * Switches a tab button between its selected and plain look.
 */
#include "ui/hub/TabStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"

void TabStatus::awake() {
    // Both widths are worked out from this one, so repeated selections do not add up: 100 becomes
    // 125, then 100 again.
    if (auto* e = gameObject()->getComponent<engine::LayoutElement>()) orgW = e->preferredWidth();
}

void TabStatus::onSelect() {
    look(true);
}

void TabStatus::onDiselct() {
    look(false);
}

void TabStatus::look(bool selected) {
    if (auto* b = gameObject()->getComponent<engine::Button>()) b->setInteractable(!selected);
    if (engine::Transform* text = transform()->find("Text")) text->gameObject()->setActive(selected);
    if (auto* e = gameObject()->getComponent<engine::LayoutElement>())
        e->setPreferredWidth(selected ? orgW * SELECTED_WIDTH : orgW);
}
