#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The camera that draws the screen overlays; a per-scene singleton whose first instance stays. It tells
// the kick's input whether the pointer is over the interface, so that a touch on a button is not taken
// for a drag or a tap on the pitch.
class UICamera : public engine::Component {
public:
    static UICamera* Instance() { return _instance.get(); }
    // The layer number of "UI", read when the interface camera is created.
    static inline int layerUI = -1;
    static void resetStatics() { layerUI = -1; }

    static bool hasInstnace() { return Instance() != nullptr; }
    engine::Camera* camera() const { return getComponent<engine::Camera>(); }

    // Whether the pointer is over an object on the "UI" layer; false without an interface event system.
    static bool isHitUI() { return firstHitUI() != nullptr; }
    // The first object under the pointer that lies on the "UI" layer, or null.
    static engine::GameObject* firstHitUI();

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<UICamera> _instance;
};
