/*
 * Checks the places and sizes that layout groups, grids and content fitters give their children.
 * Each test puts a layout component on a panel or a child of it, adds rows or cells, forces the
 * canvases to update and then reads the rectangles back. Positions are measured from the panel's
 * top-left corner with y downwards, so expected values can be added up from padding, sizes and
 * spacing. A change to a child shows only after the next layout pass, so each change is followed
 * by one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A 600 x 400 panel whose top-left corner is the origin of the expectations.
    RectTransform* panel = rect("Panel", canvasObject, {0, 0}, {600, 400});
    // Read anew on each call, so expectations still hold after the panel is resized.
    Vector2 topLeft() const { return {panel->worldRect().xMin(), panel->worldRect().yMax()}; }
    // Where a child sits, from the panel's top-left corner, y downwards.
    Rect placeOf(RectTransform* r) const {
        // World y grows upwards, so the child's top edge is subtracted from the panel's. With the
        // panel's corner at (660, 740), a child whose left edge is 670 and top edge 720 is at (10,
        // 20).
        Rect w = r->worldRect();
        return {w.xMin() - topLeft().x, topLeft().y - w.yMax(), w.width, w.height};
    }
    RectTransform* row(const char* name, Vector2 size) {
        return rect(name, panel->gameObject(), {0, 0}, size);
    }
    void layout() { engine::Canvas::forceUpdateCanvases(); }
};

TEST_F(LayoutTest, AColumnStacksActiveChildrenWithPaddingAndSpacing) {
    auto* group = panel->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    // The first number is the left padding and the third the top, as the place of the first row
    // shows.
    group->setPadding({10, 10, 20, 0});
    group->setSpacing(5);
    RectTransform* a = row("a", {100, 30});
    RectTransform* hidden = row("hidden", {100, 30});
    RectTransform* b = row("b", {200, 40});
    RectTransform* loose = row("loose", {50, 50});
    loose->gameObject()->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
    hidden->gameObject()->setActive(false);
    layout();
    EXPECT_EQ(placeOf(a), (Rect{10, 20, 100, 30}));
    // 20 of padding, 30 for the first row and 5 of spacing give 55; the hidden row and the one
    // that ignores layout take no room.
    EXPECT_EQ(placeOf(b), (Rect{10, 55, 200, 40}));
    EXPECT_EQ(placeOf(loose).width, 50);
    EXPECT_FLOAT_EQ(group->totalPreferred(1), 20 + 30 + 5 + 40);

    // Showing a child, reordering and resizing rebuild before the next hit test or drawing.
    hidden->gameObject()->setActive(true);
    layout();
    // The shown row adds its height and one more gap: 55 + 30 + 5 = 90.
    EXPECT_EQ(placeOf(b).y, 90);
    b->transform()->setAsFirstSibling();
    layout();
    EXPECT_EQ(placeOf(b).y, 20);
    EXPECT_EQ(placeOf(a).y, 65);
    b->setSizeDelta({200, 10});
    layout();
    EXPECT_EQ(placeOf(a).y, 35);
    engine::destroy(b->gameObject());
    // Frames are run instead of a bare layout pass, so that the destroyed row is gone before the
    // column closes up.
    driver.frames(2);
    EXPECT_EQ(placeOf(a).y, 20);
}

TEST_F(LayoutTest, ARowSharesItsWidthByPreferredAndFlexibleSizes) {
    auto* group = panel->gameObject()->addComponent<engine::HorizontalLayoutGroup>();
    // The group has to control the widths, or the rows would keep the 10 they were made with.
    group->setChildControl(true, true);
    group->setChildForceExpand(false, true);
    // Preferred widths summing to 1000 in a 600 wide row: each gets its share.
    const float shares[] = {66.666664f, 350, 500, 83.333336f};
    RectTransform* bands[4];
    for (int i = 0; i < 4; ++i) {
        bands[i] = row("band", {10, 10});
        bands[i]->gameObject()->addComponent<engine::LayoutElement>()->setPreferredWidth(shares[i]);
    }
    layout();
    float x = 0;
    for (int i = 0; i < 4; ++i) {
        Rect p = placeOf(bands[i]);
        EXPECT_NEAR(p.x, x, 1e-3f);
        // 600 / 1000 = 0.6 of each preferred width, so the bands come out at 40, 210, 300 and 50.
        EXPECT_NEAR(p.width, shares[i] * 0.6f, 1e-3f);
        EXPECT_NEAR(p.height, 400, 1e-3f);
        x += p.width;
    }
    // With room to spare, only the flexible ones grow.
    panel->setSizeDelta({1500, 400});
    bands[1]->gameObject()->getComponent<engine::LayoutElement>()->setFlexibleWidth(1);
    layout();
    EXPECT_NEAR(placeOf(bands[0]).width, shares[0], 1e-3f);
    // 1500 - 1000 leaves 500 to spare, and the one flexible band takes it all.
    EXPECT_NEAR(placeOf(bands[1]).width, 350 + 500, 1e-3f);
    // A tab made wider through its element pushes the ones after it.
    bands[0]->gameObject()->getComponent<engine::LayoutElement>()->setPreferredWidth(shares[0] * 1.25f);
    layout();
    // The first band grows from 66.67 to 83.33, and the flexible one starts where it ends.
    EXPECT_NEAR(placeOf(bands[1]).x, shares[0] * 1.25f, 1e-3f);
}

TEST_F(LayoutTest, AGridFillsRowsOfCells) {
    auto* grid = panel->gameObject()->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({100, 50});
    grid->setSpacing({10, 5});
    RectTransform* cells[7];
    // The cells are made 1 x 1 to show that the grid sets their size.
    for (auto*& c : cells)
        c = row("cell", {1, 1});
    layout();
    // 600 wide: five columns of 100 with 10 between.
    EXPECT_EQ(placeOf(cells[0]), (Rect{0, 0, 100, 50}));
    // Five columns need 5 * 100 + 4 * 10 = 540 and a sixth would need 650, so the fifth cell
    // starts at 4 * 110 = 440 and the sixth opens a new row.
    EXPECT_EQ(placeOf(cells[4]), (Rect{440, 0, 100, 50}));
    EXPECT_EQ(placeOf(cells[5]), (Rect{0, 55, 100, 50}));
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    layout();
    // Three columns are 3 * 100 + 2 * 10 = 320 wide, so centring leaves 140 on the left. The
    // seventh cell falls in the third row, at 2 * 55 = 110.
    EXPECT_EQ(placeOf(cells[0]).x, (600 - 320) / 2.0f);
    EXPECT_EQ(placeOf(cells[6]).y, 110);
    EXPECT_FLOAT_EQ(grid->totalPreferred(1), 50 * 3 + 5 * 2);
}

TEST_F(LayoutTest, AFitterGrowsTheContentOfAListAndTextsAskForTheirSize) {
    RectTransform* content = rect("Content", panel->gameObject(), {0, 0}, {0, 0}, {0, 1}, {1, 1});
    // With the pivot on the top edge the content grows downwards as the fitter sets its height, so
    // the first row stays at the top of the panel.
    content->setPivot({0.5f, 1});
    auto* group = content->gameObject()->addComponent<engine::VerticalLayoutGroup>();
    group->setChildControl(true, true);
    group->setChildForceExpand(true, false);
    // The width is left to the anchors, which stretch it to the panel's 600; only the height
    // follows the preferred size of the rows.
    content->gameObject()->addComponent<engine::ContentSizeFitter>()->setFit(
        engine::ContentSizeFitter::Fit::Unconstrained, engine::ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 12; ++i) {
        RectTransform* r = rect("row", content->gameObject(), {0, 0}, {10, 10});
        r->gameObject()->addComponent<engine::LayoutElement>()->setPreferredHeight(80);
    }
    layout();
    EXPECT_FLOAT_EQ(content->size().y, 12 * 80);
    EXPECT_FLOAT_EQ(content->size().x, 600);
    // The last row starts at 880, far below the panel's 400, because the content may be taller
    // than its parent.
    EXPECT_EQ(placeOf(RectTransform::of(content->transform()->child(11)->gameObject())).y, 11 * 80);

    // A text child asks for its lines at the width it gets.
    RectTransform* label = rect("label", content->gameObject(), {0, 0}, {10, 10});
    auto* text = label->gameObject()->addComponent<engine::Text>();
    text->setFontSize(30);
    text->setText("one\ntwo\nthree");
    layout();
    EXPECT_NEAR(label->size().y, 3 * text->layout().lineHeight(), 1e-3f);
    EXPECT_NEAR(content->size().y, 12 * 80 + label->size().y, 1e-3f);
    // ForceRebuildLayoutImmediate gives the sizes at once.
    text->setText("one");
    // Only the content is rebuilt, with no pass over the canvases, and the label must already have
    // shrunk from three lines to one.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*content);
    EXPECT_NEAR(label->size().y, text->layout().lineHeight(), 1e-3f);
}

}  // namespace
