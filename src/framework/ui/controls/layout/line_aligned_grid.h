#pragma once

#include "engine/canvas/grid_layout_group.h"

namespace orvix {

// A grid whose lines along the start axis are each aligned by themselves: a partly filled last row (or column)
// follows the child alignment, centred for instance, instead of starting at the grid's edge.
class LineAlignedGrid : public engine::GridLayoutGroup {
 public:
  static void Reflect(engine::TypeInfo<LineAlignedGrid>& type);

  void SetCellsAlongAxis(int axis) override;
};

}  // namespace orvix
