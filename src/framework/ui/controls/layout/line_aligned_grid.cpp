/*
 * Places the children of a grid line by line, working out a start offset for each line from the
 * number of cells it really holds. The horizontal pass is left to the base grid; the vertical pass
 * then sets position and size along both axes.
 */
#include "framework/ui/controls/layout/line_aligned_grid.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/rect_transform.h"

namespace orvix {
namespace {

// Rounds up for counts that are not negative: 7 by 3 gives 3 and 6 by 3 gives 2. A divisor of zero
// or less gives 0 instead of a division by zero.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : a / b + (a % b != 0 ? 1 : 0); }

// The length of k cells and the k - 1 gaps between them.
float LineLength(int cells, float cell, float spacing) {
  return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

void LineAlignedGrid::Reflect(engine::TypeInfo<LineAlignedGrid>& type) { type.Base<engine::GridLayoutGroup>(); }

void LineAlignedGrid::SetCellsAlongAxis(int axis) {
  if (axis == 0) {
    engine::GridLayoutGroup::SetCellsAlongAxis(0);
    return;
  }
  std::vector<engine::RectTransform*> children = RectChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  CellCounts counts = CountCells(count);
  bool horizontalStart = startAxis == engine::GridAxis::Horizontal;
  // At least 1, because the line number below is found by dividing by it.
  int perLine = std::max(1, horizontalStart ? counts.columns : counts.rows);
  int columns = 1;
  int rows = 1;
  if (horizontalStart) {
    columns = std::clamp(counts.columns, 1, count);
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
    rows = std::clamp(counts.rows, 1, std::max(1, CeilDiv(count, perLine)));
  } else {
    rows = std::clamp(counts.rows, 1, count);
    columns = std::clamp(counts.columns, 1, std::max(1, CeilDiv(count, perLine)));
  }
  // Seven children at three a line give lastLine 2 with one cell. Six give lastLine 2 with no
  // cells, but their lines are only 0 and 1, so every line counts as full.
  int lastLine = count / perLine;
  int lastLineCells = count - perLine * lastLine;
  bool mirrorColumns = startCorner == engine::GridCorner::UpperRight || startCorner == engine::GridCorner::LowerRight;
  bool mirrorRows = startCorner == engine::GridCorner::LowerLeft || startCorner == engine::GridCorner::LowerRight;
  glm::vec2 start{0, 0};
  int currentLine = -1;
  for (int i = 0; i < count; ++i) {
    int line = i / perLine;
    int place = i - perLine * line;
    // The offset is worked out once per line. With cells 100 wide and gaps of 10, a full row of
    // three is 320 long and a last row of one is 100, so each is aligned by its own length.
    if (line != currentLine) {
      currentLine = line;
      int cells = line == lastLine ? lastLineCells : perLine;
      if (horizontalStart) {
        start.x = GetStartOffset(0, LineLength(cells, cellSize.x, spacing.x));
        start.y = GetStartOffset(1, LineLength(rows, cellSize.y, spacing.y));
      } else {
        start.x = GetStartOffset(0, LineLength(columns, cellSize.x, spacing.x));
        start.y = GetStartOffset(1, LineLength(cells, cellSize.y, spacing.y));
      }
    }
    int column = horizontalStart ? place : line;
    int row = horizontalStart ? line : place;
    if (mirrorColumns) column = columns - 1 - column;
    if (mirrorRows) row = rows - 1 - row;
    engine::RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace orvix
