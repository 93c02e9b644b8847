/*
 * Answers the drag messages sent up by a Dragable below it, finding the sender through the shared
 * Dragable::beginRender and lending it the drag image.
 */
#include "ui/framework/DragTarget.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/framework/Dragable.h"

void DragTarget::start() {
    if (engine::Image* img = delegateImg.get()) delegateOrgLocalPos = img->transform()->localPosition();
}

bool DragTarget::onMessage(std::string_view message, const void*) {
    if (message == "onBeginDrag") {
        onBeginDrag();
        return true;
    }
    if (message == "onEndDrag") {
        onEndDrag();
        return true;
    }
    return false;
}

void DragTarget::onBeginDrag() {
    Dragable* dragged = Dragable::beginRender.get();
    if (!dragged) return;
    dragged->data = std::string("aa");
    dragged->delegateImg = delegateImg;
    if (engine::Image* img = delegateImg.get()) img->setEnabled(true);
}

void DragTarget::onEndDrag() {
    engine::Image* img = delegateImg.get();
    if (!img) return;
    Dragable* dragged = Dragable::beginRender.get();
    // drop() on the element under the finger sets this flag, so the drop has to arrive before the
    // drag's end.
    if (dragged && dragged->dropOnSomething) {
        img->setEnabled(false);
        return;
    }
    // The image may be destroyed during the half second home, so the callback holds a handle and
    // checks it.
    engine::Ref<engine::Image> home = img;
    engine::Tween::localMove(img->transform(), delegateOrgLocalPos, HOME_TIME)->onComplete([home] {
        if (engine::Image* i = home.get()) i->setEnabled(false);
    });
}
