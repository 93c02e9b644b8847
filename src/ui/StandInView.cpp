#include "ui/StandInView.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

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

bool StandInChoice::readKeys() {
    const int n = static_cast<int>(options.size());
    if (n == 0) return false;
    int step = 0;
    if (engine::Input::getKeyDown(engine::KeyCode::RightArrow)) step = 1;
    if (engine::Input::getKeyDown(engine::KeyCode::LeftArrow)) step = -1;
    if (step == 0) return false;
    index = ((index + step) % n + n) % n;
    return true;
}

const StandInChoice::Option* StandInChoice::current() const {
    if (index < 0 || index >= static_cast<int>(options.size())) return nullptr;
    return &options[static_cast<std::size_t>(index)];
}

void StandInView::awake() {
    engine::GameObject* go = engine::World::current()->createObject(name() + "/Text");
    _mesh = go->addComponent<engine::TextMesh>();
    _mesh->characterSize = kLineHeight;
    go->transform()->setParent(transform(), false);
}

void StandInView::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    if (_mesh) _mesh->text = _text;
    engine::Log::debug(name() + ": " + _text);
}

void StandInView::close() {
    if (_closed) return;
    _closed = true;
    engine::destroy(gameObject());
}

bool StandInView::confirmPressed() {
    return engine::Input::getKeyDown(engine::KeyCode::Return) || engine::Input::getMouseButtonUp(0);
}

void StandInView::lateUpdate() {
    if (_closed) return;
    followCamera();
    readKeys();
}

// The camera is looked for again only when it goes away or is switched off.
void StandInView::followCamera() {
    if (!_camera || !_camera->isActiveAndEnabled()) _camera = topCamera();
    if (!_camera) return;
    engine::Transform* cam = _camera->transform();
    transform()->setPosition(cam->position() + cam->forward() * kDistance + cam->up() * kBelowCentre);
    transform()->setRotation(cam->rotation());
}
