#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/TextMesh.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object (those that do not ignore layout), in child order, and tells
// the layout around it how much room they need. The rebuild runs before the next drawing or hit test
// after anything that moves it: a child made, removed, shown, hidden, reordered or resized.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(Padding padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment);

    // The room needed by the children, with padding, per axis (0 horizontal, 1 vertical).
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

    // Steps of a rebuild: the children that take part, then every group's needs from the children up,
    // then sizes and places from the top down; horizontally first, then vertically.
    void collectChildren();
    virtual void calculateLayoutInput(int axis) = 0;
    virtual void setLayout(int axis) = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    RectTransform* rect() const;
    void setDirty();
    void setTotals(int axis, float min, float preferred, float flexible);
    // The offset from the start edge (left, top) that aligns content of the given size.
    float startOffset(int axis, float requiredWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // pos from the parent's left or top edge.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
    std::vector<RectTransform*> children_;
};

// Children in a row or a column, spaced; with childControl the group sets their sizes from what they
// ask (min, preferred, flexible), otherwise it keeps their sizes and only places them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControl(bool width, bool height);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpand(bool width, bool height);

    void calculateLayoutInput(int axis) override;
    void setLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void childSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
