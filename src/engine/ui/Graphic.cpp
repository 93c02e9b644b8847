/*
 * Makes a graphic known to its object's RectTransform while it is enabled. Coming, going and a
 * changed preferred size all ask UiSystem for a layout rebuild through setLayoutDirty. Unless a
 * subclass gives a texture, the plain white one is used, so the colour alone shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}

Canvas* Graphic::canvas() const {
    return getComponentInParent<Canvas>();
}

std::shared_ptr<Texture2D> Graphic::mainTexture() const {
    return Texture2D::white();
}

void Graphic::awake() {
    UiSystem::ensureRect(*gameObject());
}

void Graphic::onEnable() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->graphic_ = this;
    setLayoutDirty();
}

void Graphic::onDisable() {
    if (RectTransform* r = rectTransform(); r && r->graphic_ == this) r->graphic_ = nullptr;
    setLayoutDirty();
}

// The three alphas multiply: a colour at 0.8 with a tint at 0.5 draws at 0.4, and a cross-fade of
// 0 hides it whatever the others are.
Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= crossFadeAlpha_;
    return c;
}

void Graphic::setLayoutDirty() {
    if (RectTransform* r = rectTransform()) UiSystem::of(world()).markLayoutForRebuild(*r);
}

}  // namespace engine
