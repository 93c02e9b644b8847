/*
 * Asks the event system what lies under the pointer and picks the first hit on the interface
 * layer. awake() takes the singleton slot only if it is free, but stores the layer number in
 * either case.
 */
#include "core/UICamera.h"

#include "core/Layers.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

engine::GameObject* UICamera::firstHitUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    // A negative layerUI means it has not been read yet, so it is looked up for this call only.
    const int layer = layerUI >= 0 ? layerUI : Layers::getLayerMask(Layers::UI);
    const engine::Vector3 pointer = engine::Input::mousePosition();
    for (engine::GameObject* hit : events->raycastAll({pointer.x, pointer.y})) {
        if (hit && hit->layer() == layer) return hit;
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
