/*
 * Turns the followed value into the far anchor of the object's own rectangle, and does nothing
 * when there is no RectTransform.
 */
#include "engine/surfaces/progress_mask.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void ProgressMask::Reflect(TypeInfo<ProgressMask>& type) {
  type.Base<ProgressTarget>().Field("axis", &ProgressMask::axis);
}

void ProgressMask::UpdateTarget(const ProgressBar& bar) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Any axis but 1 counts as horizontal.
  int along = axis == 1 ? 1 : 0;
  glm::vec2 anchorMin = rect->AnchorMin();
  glm::vec2 anchorMax = rect->AnchorMax();
  glm::vec2 pivot = rect->Pivot();
  glm::vec2 position = rect->AnchoredPosition();
  glm::vec2 size = rect->SizeDelta();
  // With the near anchor at 0 and no extra size, the anchors alone set the span: a value of 0.25
  // covers the first quarter of the parent. The other axis is written back as it was read.
  anchorMin[along] = 0;
  anchorMax[along] = Followed(bar);
  pivot[along] = 0;
  position[along] = 0;
  size[along] = 0;
  rect->Set(anchorMin, anchorMax, pivot, position, size);
}

}  // namespace engine
