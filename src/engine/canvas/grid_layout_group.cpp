/*
 * Arranges children in a grid of equal cells. The two calculate methods report the size the grid
 * asks for, and SetCellsAlongAxis then applies it: the x pass only sizes the children, and the y
 * pass places them on both axes. In flexible mode the vertical calculation reads the rectangle's
 * current width, so the horizontal pass has to be finished first.
 */
#include "engine/canvas/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

// Rounds up for the non-negative counts used here: 7 children in lines of 3 need 3 lines. A
// divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : a / b + (a % b != 0 ? 1 : 0); }

int CellsThatFit(float length, float padding, float cell, float spacing) {
  // Cells that take up no room fit without limit; dividing by the step would be meaningless.
  if (cell + spacing <= 0) return INT_MAX;
  // The last cell needs no gap after it, so one spacing is added to the length. With length 320,
  // no padding, cell 100 and spacing 10, 330.001 / 110 floors to 3; the small extra keeps rounding
  // error from dropping that to 2. At least one cell is reported, however narrow the space.
  return std::max(1, SaturatingCast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::Reflect(TypeInfo<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::CalculateLayoutHorizontal() {
  int count = static_cast<int>(RectChildren().size());
  int minColumns = 1;
  int preferredColumns = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == GridConstraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount);
  } else {
    // Aims for a roughly square block: 10 children have a root of about 3.16, so 4 columns are
    // preferred, while the minimum stays at 1.
    preferredColumns = SaturatingCast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto width = [this](int columns) {
    // One spacing comes off because gaps lie only between columns: 3 columns of 100 with spacing
    // 10 take 320 plus padding.
    return padding.Along(0) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  };
  // The max matters with no children, where the square root gives 0 preferred columns against a
  // minimum of 1.
  SetLayoutTotals(0, width(minColumns), width(std::max(minColumns, preferredColumns)), -1);
}

void GridLayoutGroup::CalculateLayoutVertical() {
  int count = static_cast<int>(RectChildren().size());
  int rows = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    rows = CeilDiv(count, constraintCount);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = constraintCount;
  } else {
    int columns = CellsThatFit(Rect().Size().x, padding.Along(0), cellSize.x, spacing.x);
    rows = CeilDiv(count, columns);
  }
  float height = padding.Along(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetLayoutTotals(1, height, height, -1);
}

GridLayoutGroup::CellCounts GridLayoutGroup::CountCells(int childCount) const {
  CellCounts counts;
  if (constraint == GridConstraint::FixedColumnCount) {
    counts.columns = constraintCount;
    counts.rows = childCount > constraintCount ? CeilDiv(childCount, constraintCount) : 1;
  } else if (constraint == GridConstraint::FixedRowCount) {
    counts.rows = constraintCount;
    counts.columns = childCount > constraintCount ? CeilDiv(childCount, constraintCount) : 1;
  } else {
    glm::vec2 size = Rect().Size();
    counts.columns = CellsThatFit(size.x, padding.Along(0), cellSize.x, spacing.x);
    counts.rows = CellsThatFit(size.y, padding.Along(1), cellSize.y, spacing.y);
  }
  return counts;
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  std::vector<RectTransform*> children = RectChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    for (RectTransform* child : children) {
      // Anchoring to the top left corner gives the children one fixed reference. Their positions
      // wait for the y pass, when the height that flexible counts depend on is known.
      child->Set({0, 1}, {0, 1}, child->Pivot(), child->AnchoredPosition(), cellSize);
    }
    return;
  }
  if (count == 0) return;
  CellCounts counts = CountCells(count);
  int perLine = 1;
  int columns = 1;
  int rows = 1;
  if (startAxis == GridAxis::Horizontal) {
    perLine = counts.columns;
    // Unused columns are cut so the alignment centres only what is filled: 2 children with room
    // for 5 form a block 2 wide. perLine keeps the uncut count.
    columns = std::clamp(counts.columns, 1, count);
    rows = std::clamp(counts.rows, 1, std::max(1, CeilDiv(count, perLine)));
  } else {
    perLine = counts.rows;
    rows = std::clamp(counts.rows, 1, count);
    columns = std::clamp(counts.columns, 1, std::max(1, CeilDiv(count, perLine)));
  }
  glm::vec2 required{static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                     static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
  glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  bool mirrorColumns = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool mirrorRows = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  // With 5 children in 3 columns, child 3 gets column 0, row 1; starting from the right, the
  // mirror turns its column into 3 - 1 - 0 = 2.
  for (int i = 0; i < count; ++i) {
    int column = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
    if (mirrorColumns) column = columns - 1 - column;
    if (mirrorRows) row = rows - 1 - row;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace engine
