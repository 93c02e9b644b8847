#include "core/UICamera.h"

#include "core/Layers.h"
#include "engine/input/Input.h"

UICamera::Raycaster& UICamera::eventSystem() {
    static Raycaster raycaster;
    return raycaster;
}

engine::GameObject* UICamera::firstHitUI() {
    const Raycaster& raycast = eventSystem();
    if (!raycast) return nullptr;
    const int ui = Layers::getLayerMask(Layers::UI);
    for (engine::GameObject* hit : raycast(engine::Input::mousePosition())) {
        if (hit && hit->layer() == ui) return hit;
    }
    return nullptr;
}

void UICamera::awake() {
    if (!_instance) _instance = this;
    layerUI = Layers::getLayerMask(Layers::UI);
}

void UICamera::onDestroy() {
    if (_instance == this) _instance.reset();
}
