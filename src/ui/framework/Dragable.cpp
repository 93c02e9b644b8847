/*
 * Turns pointer events into named messages for the ancestors and keeps the drag image under the
 * finger. The dragged element and the one it is dropped on meet only through the static
 * beginRender.
 */
#include "ui/framework/Dragable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void Dragable::start() {
    if (auto* canvas = getComponentInParent<engine::Canvas>()) cam = canvas->worldCamera;
}

void Dragable::onBeginDrag(engine::PointerEventData&) {
    beginDrag();
}
void Dragable::onDrag(engine::PointerEventData& e) {
    drag(e);
}
void Dragable::onEndDrag(engine::PointerEventData&) {
    endDrag();
}
void Dragable::onDrop(engine::PointerEventData&) {
    drop();
}
void Dragable::onPointerEnter(engine::PointerEventData&) {
    enter();
}
void Dragable::onPointerExit(engine::PointerEventData&) {
    exit();
}

void Dragable::beginDrag() {
    // Both fields are set before the message goes out, because DragTarget reads beginRender while
    // handling it.
    beginRender = this;
    dropOnSomething = false;
    tell("onBeginDrag", "beginDrag");
}

// Under a canvas world positions are screen pixels whatever its camera, so the finger's pixel is the
// world point the image goes to.
void Dragable::drag(const engine::PointerEventData& e) {
    engine::Image* img = delegateImg.get();
    if (!img) return;
    engine::Transform* t = img->transform();
    const engine::Vector3 world{e.position.x, e.position.y, 0};
    // The image is placed relative to its parent: under an unrotated, unscaled parent at (100,
    // 50), pixel (300, 200) becomes (200, 150).
    engine::Vector3 local = t->parent() ? t->parent()->inverseTransformPoint(world) : world;
    local.z = 0;
    t->setLocalPosition(local);
    pos = local;
}

void Dragable::endDrag() {
    tell("onEndDrag", "endDrag");
}

void Dragable::drop() {
    engine::Log::debug("onDrop  " + name());
    // This runs on the receiving element and marks the dragged one; a drop on itself does not
    // count.
    if (Dragable* from = beginRender.get(); from && from != this) from->dropOnSomething = true;
    gameObject()->sendMessageUpwards("onDragDrop");
}

void Dragable::enter() {
    tell("onDragEnter", "onEnter");
}

void Dragable::exit() {
    tell("onDragExit", "onExit");
}

void Dragable::tell(std::string_view message, std::string_view logWord) {
    engine::Log::debug(std::string(logWord) + "  " + name());
    gameObject()->sendMessageUpwards(message);
}
