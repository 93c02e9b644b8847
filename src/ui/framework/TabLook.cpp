/*
 * Sets a tab's panel, button, background and caption from a single flag, so one call covers one
 * tab; a missing piece is skipped.
 */
#include "ui/framework/TabLook.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void showTab(engine::Button* btn, engine::GameObject* panel, bool selected) {
    if (panel) panel->setActive(selected);
    if (!btn) return;
    btn->setInteractable(!selected);
    if (engine::Transform* bg = btn->transform()->find("bg")) bg->gameObject()->setActive(selected);
    if (auto* text = btn->gameObject()->getComponentInChildren<engine::Text>(true))
        text->color = selected ? engine::Color::white : engine::Color::black;
}
