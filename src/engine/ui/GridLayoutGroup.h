#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row (or column by column) from a corner; as many columns as fit,
// or a fixed number of columns or rows.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size);
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing);
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner corner);
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis axis);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void setConstraint(Constraint constraint, int count = 2);

    void calculateLayoutInput(int axis) override;
    void setLayout(int axis) override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
