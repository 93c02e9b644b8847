#include "core/UICamera.h"

#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr const char* kUILayer = "UI";

}  // namespace

engine::GameObject* UICamera::firstHitUI() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    const int layer = layerUI >= 0 ? layerUI : engine::LayerMask::NameToLayer(kUILayer);
    for (engine::GameObject* hit : events->raycastAll(engine::Input::mousePosition())) {
        if (hit && hit->layer() == layer) return hit;
    }
    return nullptr;
}

void UICamera::awake() {
    if (!_instance) _instance = this;
    layerUI = engine::LayerMask::NameToLayer(kUILayer);
}

void UICamera::onDestroy() {
    if (_instance == this) _instance.reset();
}
