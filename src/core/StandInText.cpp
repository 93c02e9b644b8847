#include "core/StandInText.h"

#include "core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr float kDistance = 2.0f;  // metres before the camera
constexpr float kLineHeight = 0.07f;
constexpr float kBelowCentre = -0.45f;

// The camera drawn last, the one whose picture the text must sit on.
engine::Camera* topCamera() {
    engine::Camera* top = nullptr;
    for (engine::Camera* c : engine::Camera::allCameras()) {
        if (!top || c->depth >= top->depth) top = c;
    }
    return top;
}

}  // namespace

StandInText* StandInText::attach(engine::GameObject& owner) {
    engine::GameObject* go = engine::World::current()->createObject(owner.name() + "/Text");
    go->setLayer(Layers::getLayerMask(Layers::UI));
    go->transform()->setParent(owner.transform(), false);
    auto* text = go->addComponent<StandInText>();
    text->_mesh = go->addComponent<engine::TextMesh>();
    text->_mesh->characterSize = kLineHeight;
    return text;
}

void StandInText::setText(const std::string& text) {
    if (_mesh) _mesh->text = text;
}

// The camera is looked for again only when it goes away or is switched off.
void StandInText::lateUpdate() {
    if (!_camera || !_camera->isActiveAndEnabled()) _camera = topCamera();
    if (!_camera) return;
    const engine::Transform* cam = _camera->transform();
    transform()->setPosition(cam->position() + cam->forward() * kDistance + cam->up() * kBelowCentre);
    transform()->setRotation(cam->rotation());
}
