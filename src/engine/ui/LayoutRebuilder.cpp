/*
 * Finds what a rectangle asks of the layout around it and runs rebuilds as two walks of the tree
 * per axis. calculate works from the children up, so a group's totals are ready when its parent
 * reads them through LayoutUtility; control works from the root down, since a child's size follows
 * from its parent's. The horizontal axis is finished before the vertical one starts, so heights
 * can depend on the new widths.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const LayoutElement* elementOf(const RectTransform& rect) {
    const LayoutElement* e = rect.gameObject()->getComponent<LayoutElement>();
    // A disabled element counts as absent, so its ignoreLayout has no effect either.
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

void calculate(RectTransform& rect, int axis) {
    LayoutGroup* group = rect.layoutGroup();
    if (!group) return;
    if (axis == 0) group->collectChildren();
    for (RectTransform* c : group->rectChildren())
        calculate(*c, axis);
    group->calculateLayoutInput(axis);
}

void control(RectTransform& rect, int axis) {
    // The fitter goes first because the group divides the size that the fitter may just have
    // changed.
    if (ContentSizeFitter* f = rect.sizeFitter()) f->setLayout(axis);
    if (LayoutGroup* g = rect.layoutGroup()) g->setLayout(axis);
    for (const Transform* c : rect.transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        RectTransform* r = RectTransform::of(c->gameObject());
        // The walk ends at a child that controls no layout; groups beneath it are not reached from
        // here.
        if (r && r->isLayoutController()) control(*r, axis);
    }
}

}  // namespace

float LayoutUtility::minSize(RectTransform& rect, int axis) {
    // A negative value means unset and passes the question on; zero is an answer.
    if (const LayoutElement* e = elementOf(rect); e && e->min(axis) >= 0) return e->min(axis);
    if (const LayoutGroup* g = rect.layoutGroup()) return g->totalMin(axis);
    return 0.0f;
}

float LayoutUtility::preferredSize(RectTransform& rect, int axis) {
    float preferred = 0.0f;
    if (const LayoutElement* e = elementOf(rect); e && e->preferred(axis) >= 0) {
        preferred = e->preferred(axis);
    } else if (const LayoutGroup* g = rect.layoutGroup()) {
        preferred = g->totalPreferred(axis);
    } else if (Graphic* gr = rect.graphic()) {
        preferred = gr->preferredSize(axis);
    }
    // A preferred size of 40 with a minimum of 60 gives 60.
    return std::max(preferred, minSize(rect, axis));
}

float LayoutUtility::flexibleSize(RectTransform& rect, int axis) {
    if (const LayoutElement* e = elementOf(rect); e && e->flexible(axis) >= 0) return e->flexible(axis);
    if (const LayoutGroup* g = rect.layoutGroup()) return g->totalFlexible(axis);
    return 0.0f;
}

bool LayoutUtility::ignoresLayout(RectTransform& rect) {
    const LayoutElement* e = elementOf(rect);
    return e && e->ignoreLayout();
}

void LayoutRebuilder::rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        calculate(root, axis);
        control(root, axis);
    }
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    // Waiting rebuilds run first, then root's own, even if nothing had marked it.
    UiSystem::of(root.world()).updateLayout();
    rebuild(root);
}

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
    UiSystem::of(rect.world()).markLayoutForRebuild(rect);
}

}  // namespace engine
