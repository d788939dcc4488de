/*
 * Resizes an object's own rectangle to its minimum or preferred layout size, separately per axis.
 * Enabling, disabling or an outside size change marks the layout dirty, and the horizontal and
 * vertical layout calls then go through FitAxis.
 */
#include "engine/canvas/content_size_fitter.h"

#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void ContentSizeFitter::Reflect(TypeInfo<ContentSizeFitter>& type) {
  type.Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit)
      .Method("SetDirty", &ContentSizeFitter::SetDirty);
}

void ContentSizeFitter::SetDirty() {
  if (auto* rect = GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

void ContentSizeFitter::OnRectSizeChanged() {
  // Inside a pass the change is this fitter's own doing, or comes from above before its turn.
  if (!layout::IsRebuilding()) SetDirty();
}

// Axis 0 is the width and 1 the height. An unconstrained axis, or an object without a
// RectTransform, is left untouched.
void ContentSizeFitter::FitAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  float size = fit == FitMode::MinSize ? layout::MinSize(*rect, axis) : layout::PreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
