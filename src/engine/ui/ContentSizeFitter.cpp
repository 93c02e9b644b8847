/*
 * Resizes its own rectangle to the minimum or preferred size of its content, one axis at a time.
 * Changing the fit, enabling and disabling only ask UiSystem for a rebuild; the size itself is set
 * in setLayout.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::setFit(Fit horizontal, Fit vertical) {
    fit_[0] = horizontal;
    fit_[1] = vertical;
    setDirty();
}

void ContentSizeFitter::onEnable() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->fitter_ = this;
    setDirty();
}

void ContentSizeFitter::onDisable() {
    RectTransform* r = RectTransform::of(gameObject());
    if (r && r->fitter_ == this) r->fitter_ = nullptr;
    setDirty();
}

void ContentSizeFitter::setDirty() {
    // A fit set before there is an object is just stored; onEnable asks for the rebuild later.
    if (!gameObject()) return;
    if (RectTransform* r = RectTransform::of(gameObject())) UiSystem::of(world()).markLayoutForRebuild(*r);
}

void ContentSizeFitter::setLayout(int axis) {
    // axis is 0 for horizontal and 1 for vertical, and is also cast to RectTransform::Axis below,
    // so the two numberings must agree.
    if (fit_[axis] == Fit::Unconstrained) return;
    RectTransform* r = RectTransform::of(gameObject());
    float size = fit_[axis] == Fit::MinSize ? LayoutUtility::minSize(*r, axis)
                                            : LayoutUtility::preferredSize(*r, axis);
    r->setSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
