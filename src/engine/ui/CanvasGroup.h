#pragma once
#include "engine/core/Component.h"

namespace engine {

// Alpha and pointer rules for an object and everything below it: the alphas of nested groups multiply,
// and interactable and blocksRaycasts hold only where every group above allows them, up to a group that
// ignores its parents.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    // Off: selectables below (buttons, toggles, sliders, fields) take no input and show as disabled.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Off: nothing below is hit, so the pointer reaches what lies behind.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above an object let its selectables take input.
    static bool allowsInteraction(const GameObject* object);

    void awake() override;
    void onEnable() final;
    void onDisable() final;

private:
    void refreshSelectables();
    bool interactable_ = true;
};

}  // namespace engine
