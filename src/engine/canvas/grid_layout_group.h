#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Lays its children out in cells of one size, filling lines along the start axis from the start corner. The
// column and row counts come from the constraint, or, when flexible, from how many cells fit the rectangle.
// The block of cells as a whole follows the child alignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Reflect(TypeInfo<GridLayoutGroup>& type);

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutHorizontal() override;
  void CalculateLayoutVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  // Along x every child gets the cell size; along y the cells are counted and every child placed.
  virtual void SetCellsAlongAxis(int axis);

  struct CellCounts {
    int columns = 1;
    int rows = 1;
  };
  // Columns and rows before they are cut down to the children there are.
  CellCounts CountCells(int childCount) const;
};

}  // namespace engine
