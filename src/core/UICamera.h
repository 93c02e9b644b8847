#pragma once
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The camera of the screen overlays, asked whether the pointer is over the interface so that a touch on a
// button is never taken for a drag or a tap on the pitch. A stand-in until the interface toolkit exists:
// with no event system installed nothing is ever under the pointer.
class UICamera : public engine::Component {
public:
    // The interface objects under a screen point, top-most first: the event system's raycast.
    using Raycaster = std::function<std::vector<engine::GameObject*>(engine::Vector3 screenPoint)>;

    static UICamera* Instance() { return _instance.get(); }
    static bool hasInstnace() { return _instance.get() != nullptr; }
    // Installed by the interface's event system; null when there is none.
    static void setEventSystem(Raycaster raycaster) { eventSystem() = std::move(raycaster); }

    // The first object under the pointer that lies on the "UI" layer, or null.
    static engine::GameObject* firstHitUI();
    static bool isHitUI() { return firstHitUI() != nullptr; }

    int layerUI = 0;
    engine::Camera* camera() const { return getComponent<engine::Camera>(); }

    void awake() override;
    void onDestroy() override;

private:
    static Raycaster& eventSystem();
    static inline engine::Ref<UICamera> _instance;
};
