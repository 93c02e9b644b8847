/*
 * Checks how a rectangle's anchors, pivot, position and size combine into a place on the screen,
 * and what stays put when one of them or the parent changes. The fixture's tests hang children
 * under a 400 x 200 panel and compare their world rectangles with figures worked out from the
 * screen's centre. Y grows upwards, and a rectangle's x and y are its lower-left corner. The last
 * test does without the panel and checks the canvas scale.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class RectTransformTest : public UiFixture {
protected:
    // A 400 x 200 panel in the middle of the screen.
    RectTransform* panel = rect("Panel", canvasObject, {0, 0}, {400, 200});
    Vector2 centre{960, 540};
};

// The size is the span between the anchors plus the size delta, and the pivot lands on the anchor
// point plus the position. For the top strip the anchors span 400 across and nothing upwards, so
// the size is 400 x 40; its pivot lies on the panel's top edge at +100, which puts y at 100 - 40 =
// 60.
TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    struct Row {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Rect world;  // expected, relative to the screen's centre
    };
    const Row rows[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {-195, 45, 50, 50}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, 60, 400, 40}},
        {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {30, 30}, {160, -15, 30, 30}},
    };
    for (const Row& r : rows) {
        RectTransform* c = rect("child", panel->gameObject(), {0, 0}, {10, 10});
        c->setAnchors(r.anchorMin, r.anchorMax);
        c->setPivot(r.pivot);
        c->setSizeDelta(r.sizeDelta);
        c->setAnchoredPosition(r.pos);
        Rect w = c->worldRect();
        EXPECT_NEAR(w.x - centre.x, r.world.x, 1e-3f) << r.what;
        EXPECT_NEAR(w.y - centre.y, r.world.y, 1e-3f) << r.what;
        EXPECT_NEAR(w.width, r.world.width, 1e-3f) << r.what;
        EXPECT_NEAR(w.height, r.world.height, 1e-3f) << r.what;
        EXPECT_EQ(c->anchoredPosition(), r.pos) << r.what;
    }
}

// The fill is the panel's new 800 x 400 less 10 each way, and the inner one, with no margin,
// follows it a level deeper. The corner child has a fixed size and stays 20 in from the top-left
// corner, now 400 left of and 200 above the centre.
TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    RectTransform* fill = rect("fill", panel->gameObject(), {0, 0}, {-10, -10}, {0, 0}, {1, 1});
    RectTransform* corner = rect("corner", panel->gameObject(), {20, -20}, {40, 40}, {0, 1}, {0, 1});
    RectTransform* inner = rect("inner", fill->gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    panel->setSizeDelta({800, 400});
    EXPECT_EQ(fill->size(), (Vector2{790, 390}));
    EXPECT_EQ(inner->size(), (Vector2{790, 390}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{20, -20}));
    Rect c = corner->worldRect();
    EXPECT_NEAR(c.center().x, centre.x - 400 + 20, 1e-3f);
    EXPECT_NEAR(c.center().y, centre.y + 200 - 20, 1e-3f);
    // The pivot moves the rectangle around the same anchored position.
    panel->setPivot({0, 0});
    EXPECT_NEAR(panel->worldRect().x, centre.x, 1e-3f);
    // A size delta of -10 on a centred pivot leaves a margin of 5 on each side.
    EXPECT_NEAR(fill->worldRect().x, centre.x + 5, 1e-3f);
}

// Offsets run from the anchors, here the panel's own corners, so the size is 400 - 10 - 30 by 200
// - 20 - 40.
TEST_F(RectTransformTest, OffsetsSetTheCornersFromTheAnchors) {
    RectTransform* c = rect("c", panel->gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    c->setOffsetMin({10, 20});
    c->setOffsetMax({-30, -40});
    EXPECT_EQ(c->size(), (Vector2{360, 140}));
    EXPECT_EQ(c->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(c->offsetMax(), (Vector2{-30, -40}));
    Rect w = c->worldRect();
    EXPECT_NEAR(w.x, centre.x - 200 + 10, 1e-3f);
    EXPECT_NEAR(w.yMax(), centre.y + 100 - 40, 1e-3f);
    // The anchors still span 400, so a width of 100 means a size delta of -300.
    c->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(c->size().x, 100, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangleAndItsAnchoredPosition) {
    RectTransform* c = rect("c", panel->gameObject(), {10, 10}, {20, 20}, {0, 0}, {0, 0});
    engine::Vector3 p = c->transform()->localPosition();
    // The step of (5, -5) has to turn (10, 10) into (15, 5). The z of 3 has no anchored
    // counterpart and must survive the resize below.
    c->transform()->setLocalPosition({p.x + 5, p.y - 5, 3});
    EXPECT_EQ(c->anchoredPosition(), (Vector2{15, 5}));
    // ... and a parent resize after such a move keeps the new place.
    panel->setSizeDelta({600, 300});
    EXPECT_EQ(c->anchoredPosition(), (Vector2{15, 5}));
    EXPECT_NEAR(c->worldRect().x, centre.x - 300 + 15 - 10, 1e-3f);
    EXPECT_FLOAT_EQ(c->transform()->localPosition().z, 3);
}

TEST_F(RectTransformTest, ReparentingKeepsTheLocalLayoutUnlessTheWorldPoseIsKept) {
    RectTransform* other = rect("Other", canvasObject, {300, 0}, {100, 100}, {0, 0}, {0, 0});
    RectTransform* a = rect("a", panel->gameObject(), {10, 10}, {20, 20}, {0, 1}, {0, 1});
    // With false the anchored position is carried over and measured from the new parent's corner;
    // with true, further down, the world place is held instead.
    a->transform()->setParent(other->transform(), false);
    EXPECT_EQ(a->anchoredPosition(), (Vector2{10, 10}));
    EXPECT_NEAR(a->worldRect().center().x, other->worldRect().x + 10, 1e-3f);
    Rect before = a->worldRect();
    a->transform()->setParent(panel->transform(), true);
    EXPECT_NEAR(a->worldRect().x, before.x, 1e-3f);
    EXPECT_NEAR(a->worldRect().y, before.y, 1e-3f);
}

// The turned shape reaches 20 sideways and 100 up and down. The point (0, 90) would miss if the
// turn or the scale were ignored, and (90, 0) would hit if only the turn were.
TEST_F(RectTransformTest, ScreenPointsAreHitInsideRotatedAndScaledRectangles) {
    RectTransform* c = rect("c", panel->gameObject(), {0, 0}, {100, 20});
    c->transform()->setLocalEulerAngles({0, 0, 90});
    c->transform()->setLocalScale({2, 2, 1});
    // Turned upright and doubled: 40 wide, 200 high.
    EXPECT_TRUE(c->containsScreenPoint(centre + Vector2{0, 90}));
    EXPECT_FALSE(c->containsScreenPoint(centre + Vector2{90, 0}));
    EXPECT_TRUE(c->containsScreenPoint(centre + Vector2{15, -95}));
}

// The scale is the smaller of width / 1920 and height / 1080. At 1440 x 1080 that is 0.75 rather
// than 1, so the canvas is 1080 / 0.75 = 1440 units high.
TEST_F(UiFixture, CanvasUnitsHoldTheReferenceResolutionAtEveryShape) {
    engine::Screen::setSize(1280, 720);
    engine::Canvas::forceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-6f);
    auto* root = RectTransform::of(canvasObject);
    EXPECT_NEAR(root->size().x, 1920, 1e-2f);
    EXPECT_NEAR(root->size().y, 1080, 1e-2f);
    RectTransform* corner = rect("corner", canvasObject, {0, 0}, {300, 150}, {0, 0}, {0, 0});
    corner->setPivot({0, 0});
    Rect w = corner->worldRect();
    EXPECT_NEAR(w.x, 0, 1e-3f);
    // World rectangles are in pixels: 300 x 150 units at a scale of 2/3.
    EXPECT_NEAR(w.width, 200, 1e-3f);
    EXPECT_NEAR(w.height, 100, 1e-3f);
    // A wider screen gives the canvas more width, not more height; a squarer one more height, so a
    // layout of 1920 x 1080 units fits both.
    engine::Screen::setSize(2400, 1080);
    engine::Canvas::forceUpdateCanvases();
    EXPECT_NEAR(root->size().x, 2400, 1e-2f);
    EXPECT_NEAR(root->size().y, 1080, 1e-2f);
    engine::Screen::setSize(1440, 1080);
    engine::Canvas::forceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-6f);
    EXPECT_NEAR(root->size().x, 1920, 1e-2f);
    EXPECT_NEAR(root->size().y, 1440, 1e-2f);
}

}  // namespace
