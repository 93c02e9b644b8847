/*
 * Arranges children in a grid of equal cells. calculateLayoutInput reports the space wanted along
 * one axis; setLayout then sizes the children on axis 0 and positions them in both directions on
 * axis 1. The vertical steps read the rectangle's width to count columns, so the horizontal pass
 * must be finished first. The setters store a value and mark the layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int ceilDiv(int n, int d) {
    // Rounds up: 7 children in rows of 3 give 2 + 1 = 3 rows. A divisor of zero or less returns n
    // itself.
    return d <= 0 ? n : n / d + (n % d > 0 ? 1 : 0);
}

// Cells of size cell with spacing that fit in length: at least one.
int cellsThatFit(float length, float pad, float cell, float spacing) {
    // Cells that take no room never fill the length; returning here also avoids dividing by zero.
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell has no spacing after it, so one spacing is added to the length. With length
    // 340, padding 20, cells of 100 and spacing 10, 330 / 110 gives 3. The 0.001 keeps such an
    // exact fit from rounding down to 2.
    return std::max(1, Mathf::FloorToInt((length - pad + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::setCellSize(Vector2 size) {
    cellSize_ = size;
    setDirty();
}
void GridLayoutGroup::setSpacing(Vector2 spacing) {
    spacing_ = spacing;
    setDirty();
}
void GridLayoutGroup::setStartCorner(Corner corner) {
    startCorner_ = corner;
    setDirty();
}
void GridLayoutGroup::setStartAxis(StartAxis axis) {
    startAxis_ = axis;
    setDirty();
}
void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    // At least one, because the count is used as a divisor.
    constraintCount_ = std::max(1, count);
    setDirty();
}

void GridLayoutGroup::calculateLayoutInput(int axis) {
    int n = static_cast<int>(rectChildren().size());
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, constraintCount_);
        } else {
            // Without a constraint the grid prefers to be about square: 10 children ask for 4
            // columns, while the minimum stays at one.
            preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
        }
        float pad = padding().horizontal();
        // Each column counts a cell and a spacing, and the one spacing too many is taken off: 3
        // columns of 100 with spacing 10 need 330 - 10 = 320, plus padding.
        setTotals(0, pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                  pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, 0.0f);
        return;
    }
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = ceilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Uses the width the rectangle has now, which the horizontal pass may just have changed.
        int columns = cellsThatFit(rect()->size().x, padding().horizontal(), cellSize_.x, spacing_.x);
        minRows = ceilDiv(n, columns);
    }
    float space =
        padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    setTotals(1, space, space, 0.0f);
}

void GridLayoutGroup::setLayout(int axis) {
    const auto& cells = rectChildren();
    int n = static_cast<int>(cells.size());
    // Sizes are set with the horizontal pass; places need both counts, so they wait for the vertical one.
    if (axis == 0) {
        for (RectTransform* c : cells) {
            // Both anchors sit on the parent's top left corner, so the size delta is the child's
            // whole size, whatever the parent's.
            c->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            c->setSizeDelta(cellSize_);
        }
        return;
    }
    Vector2 size = rect()->size();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (n > columns) rows = ceilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (n > rows) columns = ceilDiv(n, rows);
    } else {
        columns = cellsThatFit(size.x, padding().horizontal(), cellSize_.x, spacing_.x);
        rows = cellsThatFit(size.y, padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's number holds two choices: an odd one fills columns from the far side, and 2 or
    // more fills rows from the far side. The order of the values in Corner therefore matters.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    bool horizontal = startAxis_ == StartAxis::Horizontal;
    int perMainAxis = horizontal ? columns : rows;
    int actualX = 0, actualY = 0;
    if (horizontal) {
        // Only the cells in use count, so alignment and mirroring work on the occupied block: 3
        // children with room for 5 columns give an actualX of 3.
        actualX = std::clamp(columns, 1, std::max(1, n));
        actualY = std::clamp(rows, 1, std::max(1, ceilDiv(n, perMainAxis)));
    } else {
        actualY = std::clamp(rows, 1, std::max(1, n));
        actualX = std::clamp(columns, 1, std::max(1, ceilDiv(n, perMainAxis)));
    }
    Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells along the main axis, child 5 lands at column 2, row 1 when filling
        // horizontally, and at column 1, row 2 when filling vertically.
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrored within the occupied columns: of 3, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& c = *cells[static_cast<std::size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine
