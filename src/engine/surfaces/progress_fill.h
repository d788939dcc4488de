#pragma once

#include "engine/surfaces/progress_target.h"

namespace engine {

class Image;

// Draws a progress bar's value as the fill amount of a filled image.
class ProgressFill : public ProgressTarget {
 public:
  static void Reflect(TypeInfo<ProgressFill>& type);

  // The image on this object when unset.
  Handle<Image> image;

  void UpdateTarget(const ProgressBar& bar) override;
};

}  // namespace engine
