/*
 * Sizes a fill image from the value that Followed returns for the bar. Init prepares two ratios,
 * and UpdateTarget turns them into a length and a thickness, calling Init itself when an update
 * arrives before Start.
 */
#include "framework/ui/progress/optimized_progress_target_image.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/progress_bar.h"

namespace orvix {

void OptimizedProgressTargetImage::Reflect(engine::TypeInfo<OptimizedProgressTargetImage>& type) {
  type.Base<engine::ProgressTarget>()
      .Field("slideImage", &OptimizedProgressTargetImage::slideImage)
      .Field("width", &OptimizedProgressTargetImage::width)
      .Field("maxLength", &OptimizedProgressTargetImage::maxLength)
      .Field("minLength", &OptimizedProgressTargetImage::minLength)
      .Method("Init", &OptimizedProgressTargetImage::Init);
}

void OptimizedProgressTargetImage::Init() {
  minThreshold = minLength / maxLength;
  ratioMinify = minLength / width;
  initialized = true;
}

void OptimizedProgressTargetImage::Start() {
  if (!initialized) Init();
}

void OptimizedProgressTargetImage::UpdateTarget(const engine::ProgressBar& bar) {
  if (!slideImage) return;
  if (!initialized) Init();
  const float v = Followed(bar);
  const float length = v * maxLength;
  // With maxLength 200, minLength 20 and width 10, minThreshold is 0.1 and ratioMinify is 2. A
  // value of 0.05 gives length 10 and thickness 5; at 0.1 the length is 20 and 20 / 2 equals the
  // full width, so the two cases meet without a jump.
  const float thickness = v >= minThreshold ? width : length / ratioMinify;
  engine::RectTransform* rect = slideImage->Owner().GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetSizeWithCurrentAnchors(0, length);
  rect->SetSizeWithCurrentAnchors(1, thickness);
}

}  // namespace orvix
