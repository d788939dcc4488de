#pragma once

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/surfaces/progress_target.h"

namespace orvix {

// A progress target that lengthens a sliced image with the bar's value. Below minLength it also thins the image
// in step, so that the rounded end caps keep their shape instead of squashing.
class OptimizedProgressTargetImage : public engine::ProgressTarget {
 public:
  static void Reflect(engine::TypeInfo<OptimizedProgressTargetImage>& type);

  // Works the two ratios out again; needed after width, minLength or maxLength change.
  void Init();
  void UpdateTarget(const engine::ProgressBar& bar) override;
  void Start() override;

  engine::ProgressSource TargetProgress() const { return source; }

  engine::Handle<engine::Image> slideImage;
  // The thickness at full size, the image's height.
  float width = 0;
  float maxLength = 0;
  float minLength = 0;
  bool initialized = false;
  float minThreshold = 0;
  float ratioMinify = 0;
};

}  // namespace orvix
