#pragma once

#include "engine/surfaces/progress_target.h"

namespace engine {

// Draws a progress bar's value as the share of its parent that this object's rectangle spans, from the parent's
// left (axis 0) or bottom (axis 1) edge. With a mask on it, the image inside shows as far as the value goes, at
// its full size.
class ProgressMask : public ProgressTarget {
 public:
  static void Reflect(TypeInfo<ProgressMask>& type);

  int axis = 0;

  void UpdateTarget(const ProgressBar& bar) override;
};

}  // namespace engine
