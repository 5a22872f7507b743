#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// Cells of one size in rows from the top-left, left to right. The column count is fixed, follows from a fixed row
// count, or (flexible) is as many as fit the width.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)

public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size);
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    AxisSizes Sizes(int axis) const override;

private:
    int ColumnCount(int childCount) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr EnumValue values[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};

}  // namespace engine
