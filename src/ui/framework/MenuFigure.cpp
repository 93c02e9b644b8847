/*
 * Spawns a 3D figure from a template the first time it is wanted and places it again before the
 * main camera in each late frame step, so it follows the rectangle as layout and camera move. The
 * figure is instantiated without a parent, so enabling, disabling and destroying this object must
 * be passed on to it by hand.
 */
#include "ui/framework/MenuFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "looks/PlayerModel.h"

PlayerModel* MenuFigure::model() {
    if (!_made) {
        // Set before the attempt, so a missing template is looked for once and later calls just
        // return null.
        _made = true;
        if (world().hasTemplate(figureTemplate)) _figure = world().instantiate(figureTemplate);
        if (engine::GameObject* f = _figure.get()) {
            // Another component may call model() while this object is inactive; the figure then
            // stays hidden until onEnable.
            f->setActive(gameObject()->activeInHierarchy());
            place();
        }
    }
    engine::GameObject* f = _figure.get();
    return f ? f->getComponent<PlayerModel>() : nullptr;
}

void MenuFigure::awake() {
    model();
}

void MenuFigure::onEnable() {
    if (engine::GameObject* f = _figure.get()) f->setActive(true);
}

void MenuFigure::onDisable() {
    if (engine::GameObject* f = _figure.get()) f->setActive(false);
}

void MenuFigure::lateUpdate() {
    place();
}

void MenuFigure::onDestroy() {
    if (engine::GameObject* f = _figure.get()) world().destroy(f);
}

void MenuFigure::place() {
    engine::GameObject* f = _figure.get();
    engine::Camera* camera = engine::Camera::main();
    auto* rect = getComponent<engine::RectTransform>();
    if (!f || !camera || !rect || camera->orthographic) return;
    const engine::Rect r = rect->worldRect();
    if (r.height <= 0) return;
    // At distance d one screen pixel is 2 d tan(fov / 2) / screen height metres.
    const float pixels = camera->pixelRect().height;
    const float halfFov = camera->fieldOfView * 0.5f * 3.14159265f / 180.0f;
    // With a 60 degree field of view, a 1000 pixel screen and a 500 pixel rectangle: 1.95 * 1000 /
    // (2 * 0.577 * 500), about 3.4 m.
    const float d = FIGURE_HEIGHT * pixels / (2 * std::tan(halfFov) * r.height);
    // Stays inside the clip planes at the cost of the exact height; std::clamp needs twice the
    // near plane to be no more than half the far one.
    const float clamped = std::clamp(d, camera->nearClipPlane * 2, camera->farClipPlane * 0.5f);
    const engine::Vector3 feet = camera->screenToWorldPoint({r.x + r.width * 0.5f, r.y, clamped});
    f->transform()->setPosition(feet);
    f->transform()->setEulerAngles({0, camera->transform()->eulerAngles().y + yaw, 0});
}
