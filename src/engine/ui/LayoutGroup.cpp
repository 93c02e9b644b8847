/*
 * Measures and places the children of a row or a column. An enabled group is entered in its
 * RectTransform, and a changed setting marks that rectangle for a rebuild instead of moving
 * children at once. A rebuild collects the children, has calculateLayoutInput store the totals of
 * an axis, and then lets setLayout divide the real size by them. The order matters, because
 * setLayout trusts the stored totals and child list as they stand.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* LayoutGroup::rect() const {
    return RectTransform::of(gameObject());
}

// Enters this group in its rectangle, where the rebuild looks for it; a group enabled later on the
// same object takes the place of an earlier one.
void LayoutGroup::onEnable() {
    if (RectTransform* r = UiSystem::ensureRect(*gameObject())) r->layoutGroup_ = this;
    setDirty();
}

void LayoutGroup::onDisable() {
    RectTransform* r = rect();
    // The comparison keeps this group from clearing the entry of another group that has since
    // taken its place.
    if (r && r->layoutGroup_ == this) r->layoutGroup_ = nullptr;
    // Its children keep where it put them; the layout above may change.
    setDirty();
}

void LayoutGroup::setDirty() {
    if (RectTransform* r = rect()) UiSystem::of(world()).markLayoutForRebuild(*r);
}

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    setDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    setDirty();
}

void LayoutGroup::collectChildren() {
    // The list is refreshed only here, so the vertical pass works on the children found for the
    // horizontal one.
    children_.clear();
    for (const Transform* c : transform()->children()) {
        const GameObject* go = c->gameObject();
        if (!go->activeInHierarchy() || go->isDestroyPending()) continue;
        RectTransform* r = RectTransform::of(go);
        if (!r || LayoutUtility::ignoresLayout(*r)) continue;
        children_.push_back(r);
    }
}

void LayoutGroup::setTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Reads the anchor as a cell of a 3 by 3 grid numbered row by row from the upper left, so the enum
// must keep that order. Value 5 gives 1.0 across (right) and 0.5 down (middle).
float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

// With size 200, padding 10 at each end and content of 100, the surplus is 80, so centred content
// starts at 10 + 40 = 50. Content too large makes the surplus negative, and unless aligned to the
// start it then begins before the padding.
float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float surplus = rect()->size()[axis] - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

// ---- rows and columns ------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildControl(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (control_[axis]) {
        min = LayoutUtility::minSize(child, axis);
        preferred = LayoutUtility::preferredSize(child, axis);
        flexible = LayoutUtility::flexibleSize(child, axis);
    } else {
        // A child the group does not control counts with its present size as both minimum and
        // preferred, so a lack of room never shrinks it.
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Forced expansion gives at least one share of the spare room and leaves a larger request
    // alone. An uncontrolled child gets a larger slot from it, not a larger size.
    if (expand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calculateLayoutInput(int axis) {
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // True when the axis crosses the line of children: axis 0 for a column, axis 1 for a row.
    // Across, the largest child decides; along the line, the needs add up.
    bool across = vertical_ != (axis == 1);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    for (RectTransform* c : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        childSizes(*c, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, one too many: three children of 30 with spacing 5
    // come to 105, then 100. An empty group added none and keeps just its padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    setTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::setLayout(int axis) {
    float size = rect()->size()[axis];
    float alignment = alignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    if (across) {
        float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* c : rectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            childSizes(*c, axis, min, preferred, flexible);
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = startOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(*c, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 60 in a slot of 100 at
                // alignment 0.5 moves 20 from the slot's start.
                float own = c->sizeDelta()[axis];
                setChildAlongAxis(*c, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleShare = 0.0f;
    float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        // With no flexible child, the spare room shifts the whole line by the alignment. The
        // padding is taken off the total because startOffset adds it again.
        if (totalFlexible(axis) == 0)
            pos = startOffset(
                axis, totalPreferred(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            flexibleShare = surplus / totalFlexible(axis);
    }
    // Short of room, every child shrinks from its preferred toward its minimum size alike.
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. The factor can stay 0 then, since the minimum and
    // preferred sizes are the same. With totals of 100 and 200 and a size of 150 it is 0.5.
    if (totalMin(axis) != totalPreferred(axis))
        minToPreferred = Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (RectTransform* c : rectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        childSizes(*c, axis, min, preferred, flexible);
        // The share is above zero only when the size exceeds the preferred total, so growth starts
        // from the preferred size: 80 with flexible 2 and a share of 15 becomes 110.
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control_[axis]) {
            setChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float own = c->sizeDelta()[axis];
            setChildAlongAxis(*c, axis, pos + (childSize - own) * alignment, own);
        }
        // Steps by the slot, not by the child's own size, which keeps the positions in line with
        // the totals.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
