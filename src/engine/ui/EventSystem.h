#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Turns the primary pointer into interface events once a frame, before every other update: down, up and
// click on the object pressed, enter and exit as the pointer moves, begin drag, drag and end drag once it
// moves 10 pixels from the press, and drop where a drag is released. A drag that starts takes the press
// from any other object (a button inside a scroll view is not clicked when the list is dragged). The
// hit test is the real one: canvas order, hit-testing, groups, masks, raycast targets.
class EventSystem final : public Component {
public:
    static constexpr float kDragThreshold = 10.0f;

    // The first enabled event system of the current world, or null.
    static EventSystem* current();

    // Interface objects under a screen point, the top-most first (reused on the next call).
    const std::vector<GameObject*>& raycastAll(Vector2 screenPoint);
    // Null when nothing of the interface is there.
    GameObject* topmostHit(Vector2 screenPoint);
    // Whether the pointer is over an interface object now.
    bool isPointerOverGameObject();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object);
    const PointerEventData& pointer() const { return data_; }

    int executionOrder() const override { return -1000; }
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void press();
    void release();
    void dragStep();
    void enterAndExit(GameObject* target);
    void selectOnPress(GameObject* target);

    PointerEventData data_;
    std::vector<UiHit> hits_;
    std::vector<GameObject*> objects_;
    std::vector<ObjectId> hovered_;  // the pointerEnter and its parents, lowest first
    std::vector<ObjectId> entering_;
    Ref<GameObject> selected_;
};

}  // namespace engine
