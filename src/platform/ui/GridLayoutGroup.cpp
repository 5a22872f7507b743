/*
 * Reports the size a grid wants and places its children in equal cells, row by row. Sizes, for the
 * layout pass, and SetLayoutVertical, for the placing, both take their columns from ColumnCount,
 * which in flexible mode reads the current width. The width must therefore be set before the
 * vertical size is asked for, and SetLayoutHorizontal must run before SetLayoutVertical, as only
 * it clears the tracker.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds up for counts of zero or more: 7 over 3 gives 2 + 1 = 3. A divisor of zero or less gives
// 0.
int CeilDivide(int a, int b) {
    // Not (a + b - 1) / b: a content count near the int limit would overflow it.
    return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : 0;
}

}  // namespace

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount_);
        case Constraint::FixedRowCount:
            return std::max(1, CeilDivide(childCount, std::max(1, constraintCount_)));
        case Constraint::Flexible:
            break;
    }
    // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps float rounding from
    // losing a column that fits exactly.
    const float width = rectTransform().rect().width - static_cast<float>(padding().horizontal());
    const float step = cellSize_.x + spacing_.x;
    // With a step of zero or less, all children go in one row. The negated test below also sends a
    // NaN there, which must not reach the cast.
    const float fits = step > 0 ? std::floor((width + spacing_.x + 0.001f) / step) : static_cast<float>(childCount);
    // Bounded as a float before the cast: a hairline cell fits more times than an int holds.
    if (!(fits < static_cast<float>(childCount))) return std::max(1, childCount);
    return fits < 1 ? 1 : static_cast<int>(fits);
}

GridLayoutGroup::AxisSizes GridLayoutGroup::Sizes(int axis) const {
    const int n = static_cast<int>(rectChildren().size());
    const auto extent = [&](int cells, int a) {
        const float cell = cellSize_[a], gap = spacing_[a];
        const float pad = static_cast<float>(a == 0 ? padding().horizontal() : padding().vertical());
        return cells > 0 ? pad + cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1) : pad;
    };
    AxisSizes s;
    if (axis == 0) {
        // A flexible grid can shrink to one column and prefers a roughly square shape: 5 children
        // give ceil(2.24) = 3 columns.
        int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        if (constraint_ != Constraint::Flexible) minColumns = preferredColumns = ColumnCount(n);
        s.min = extent(std::min(minColumns, std::max(n, 1)), 0);
        s.preferred = extent(std::min(preferredColumns, std::max(n, 1)), 0);
    } else {
        // A fixed row count is reserved in full even when fewer rows are filled: 3 fixed rows with
        // 2 children still ask for the height of 3.
        const int rows =
            constraint_ == Constraint::FixedRowCount ? std::max(1, constraintCount_) : CeilDivide(n, ColumnCount(n));
        s.min = s.preferred = extent(rows, 1);
    }
    s.flexible = -1;
    return s;
}

// Cells are placed on both axes in the vertical step, once the grid's own width is final.
void GridLayoutGroup::SetLayoutHorizontal() {
    tracker_.Clear();
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Capped at the child count, so that alignment measures only the columns in use: 3 children in
    // a grid of 5 fixed columns are aligned as a block of 3.
    const int columns = std::min(ColumnCount(n), n);
    const int rows = CeilDivide(n, columns);
    const Vector2 required(cellSize_.x * static_cast<float>(columns) + spacing_.x * static_cast<float>(columns - 1),
                           cellSize_.y * static_cast<float>(rows) + spacing_.y * static_cast<float>(rows - 1));
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        const float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("cellSize", cellSize_);
    visitor("spacing", spacing_);
    visitor("constraint", constraint_);
    // The visitor gets the field itself, so a value written through it misses the clamp in
    // SetConstraintCount; the max(1, ...) at each use covers that.
    visitor("constraintCount", constraintCount_);
}

}  // namespace engine
