#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask;

// The rectangle of an interface object inside its parent's. The anchors are fractions of the parent's
// rectangle that the corners are tied to; the pivot is the fraction of the object's own rectangle that
// its position names; the anchored position is the pivot's offset from the anchors' reference point; the
// size delta is the size beyond the anchors' span.
//
// The object's Transform holds the local position: moving the transform (a tween, setLocalPosition)
// moves the rectangle, and when a parent changes size its children's transforms move so that their
// anchored positions stay. Under a canvas, world units are screen pixels.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The rect transform of an object, or null.
    static RectTransform* of(const GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 value);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void setPivot(Vector2 value);

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 value);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 value);
    // The size along one axis, whatever the anchors span.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Ties the rectangle to one edge of the parent's, inset from it and as long as size along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In the object's own local space, around the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Bottom-left, top-left, top-right, bottom-right, in the world.
    std::array<Vector3, 4> worldCorners() const;
    // The corners' bounds in the world: screen pixels under a canvas.
    Rect worldRect() const;
    // A screen point (pixels from the bottom-left corner) in this rectangle's local space.
    Vector2 screenToLocal(Vector2 screenPoint) const;
    bool containsScreenPoint(Vector2 screenPoint) const;

    // The interface components of this object while they are enabled, as the interface system walks them.
    Graphic* graphic() const { return graphic_; }
    CanvasGroup* canvasGroup() const { return group_; }
    RectMask* mask() const { return mask_; }
    Canvas* canvas() const { return canvas_; }
    LayoutGroup* layoutGroup() const { return layoutGroup_; }
    ContentSizeFitter* sizeFitter() const { return fitter_; }
    bool isLayoutController() const { return layoutGroup_ || fitter_; }

    void awake() override;
    void onDestroy() override;

private:
    friend class UiSystem;
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask;
    friend class Canvas;
    friend class LayoutGroup;
    friend class ContentSizeFitter;

    RectTransform* parentRect() const;
    Rect parentRectValue() const;
    Vector2 anchorReference() const;
    Vector2 computeSize() const;
    // A move of the transform that did not come from here becomes the anchored position.
    void takeExternalMove() const;
    // The transform follows the anchored position.
    void placeTransform();
    // Every change of the rectangle goes through here; children follow when the size or pivot moved.
    template <class Change>
    void edit(Change&& change);
    void childrenTakeExternalMoves() const;
    void parentRectChanged();
    void reparented();
    void rectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 size_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // The transform's local x and y when it was last in step with the anchored position.
    mutable Vector2 placedAt_{0.0f, 0.0f};
    mutable bool placed_ = false;
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask* mask_ = nullptr;
    Canvas* canvas_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    ContentSizeFitter* fitter_ = nullptr;
    Ref<RectTransform> parentSeen_;  // the parent whose layout loses it when it moves
};

}  // namespace engine
