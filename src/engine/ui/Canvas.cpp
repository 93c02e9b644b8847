/*
 * Fits a root canvas to its pixel area: place scales the transform by the units-to-pixels factor
 * and sizes the rectangle to the area divided by that factor, so children laid out in canvas units
 * land on pixels. awake ties the canvas to its RectTransform, and enabling and disabling add it to
 * and remove it from the world's UiSystem. A nested canvas is registered too, but enabling does
 * not place it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Rect Canvas::pixelRect() const {
    if (const Camera* c = worldCamera.get()) return c->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
    const Rect pixels = pixelRect();
    // The smaller ratio wins, so neither direction falls below its reference. For 1024 x 768
    // pixels against 1920 x 1080, the ratios are 0.711 and 0.533; 0.533 gives a canvas of 1920 x
    // 1440 units. A reference of zero or less takes no part, and without a height the start of 1
    // caps the width's ratio.
    float s = referenceResolution.y > 0.0f ? pixels.height / referenceResolution.y : 1.0f;
    if (referenceResolution.x > 0.0f) s = std::min(s, pixels.width / referenceResolution.x);
    // An area with no size would give 0, and place divides by this.
    return s > 0.0f ? s : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform()->parent(); p; p = p->parent()) {
        if (p->gameObject()->getComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* p = transform()->parent(); p; p = p->parent()) {
        // No stop at the first find: the last one met on the way up is the outermost.
        if (Canvas* c = p->gameObject()->getComponent<Canvas>()) root = c;
    }
    return root;
}

// A camera that is gone leaves the canvas over everything, as if it had never had one.
bool Canvas::isShown() const {
    if (!isActiveAndEnabled()) return false;
    const Camera* c = worldCamera.get();
    return !c || (c->enabled() && c->gameObject()->activeInHierarchy());
}

void Canvas::forceUpdateCanvases() {
    if (World* w = World::current()) {
        if (UiSystem* ui = UiSystem::find(*w)) ui->updateLayout();
    }
}

void Canvas::awake() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->canvas_ = this;
}

// Placed at once, so a screen reads its sizes and positions on the screen from its first frame.
void Canvas::onEnable() {
    UiSystem::of(world()).addCanvas(this);
    if (isRootCanvas()) place();
}

void Canvas::onDisable() {
    UiSystem::of(world()).removeCanvas(this);
}

void Canvas::onDestroy() {
    if (RectTransform* r = RectTransform::of(gameObject()); r && r->canvas_ == this) r->canvas_ = nullptr;
}

void Canvas::place() {
    RectTransform* r = UiSystem::ensureRect(*gameObject());
    Rect pixels = pixelRect();
    float s = scaleFactor();
    Transform* t = transform();
    // The pivot is set to the middle below, so the position is the centre of the pixel area and
    // not its corner.
    Vector3 centre{pixels.center().x, pixels.center().y, 0.0f};
    // Each value is written only when it differs, so placing an unchanged canvas again sets
    // nothing.
    if (t->localPosition() != centre) t->setLocalPosition(centre);
    Vector3 scale{s, s, 1.0f};
    if (t->localScale() != scale) t->setLocalScale(scale);
    if (r->pivot() != Vector2{0.5f, 0.5f}) r->setPivot({0.5f, 0.5f});
    Vector2 size = pixels.size() / s;
    if (r->sizeDelta() != size) r->setSizeDelta(size);
}

}  // namespace engine
