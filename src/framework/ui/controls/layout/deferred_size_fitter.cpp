/*
 * Fits a rectangle to its minimum or preferred size during the layout pass and asks for a new pass
 * when something changes. Changed fit modes, enabling and size changes all go through SetDirty,
 * which marks the rectangle now or one frame later. The pass then calls the two SetLayout methods,
 * horizontal before vertical, since they share the tracker.
 */
#include "framework/ui/controls/layout/deferred_size_fitter.h"

#include "engine/canvas/layout_rebuilder.h"
#include "engine/core/wait.h"

namespace orvix {

void DeferredSizeFitter::Reflect(engine::TypeInfo<DeferredSizeFitter>& type) {
  type.Base<engine::Component>()
      .Property("horizontalFit", &DeferredSizeFitter::horizontalFit, &DeferredSizeFitter::SetHorizontalFit)
      .Property("verticalFit", &DeferredSizeFitter::verticalFit, &DeferredSizeFitter::SetVerticalFit)
      .Method("SetDirty", &DeferredSizeFitter::SetDirty);
}

void DeferredSizeFitter::SetHorizontalFit(FitMode fit) {
  // Setting the same mode again costs no layout pass.
  if (SetStruct(horizontalFit_, fit)) SetDirty();
}

void DeferredSizeFitter::SetVerticalFit(FitMode fit) {
  if (SetStruct(verticalFit_, fit)) SetDirty();
}

engine::RectTransform* DeferredSizeFitter::rectTransform() {
  if (!rect) rect = GetComponent<engine::RectTransform>();
  return rect.Get();
}

bool DeferredSizeFitter::SetColor(engine::Color& current, engine::Color value) {
  if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a) return false;
  current = value;
  return true;
}

void DeferredSizeFitter::SetDirty() {
  // A change made while inactive is not lost, because OnEnable calls SetDirty again.
  if (!IsActiveAndEnabled()) return;
  if (engine::layout::IsRebuilding()) {
    MarkNextFrame();
  } else {
    MarkForRebuild();
  }
}

engine::Routine DeferredSizeFitter::MarkNextFrame() {
  co_await engine::NextFrame();
  MarkForRebuild();
}

void DeferredSizeFitter::MarkForRebuild() {
  if (engine::RectTransform* own = rectTransform()) own->MarkLayoutDirty();
}

void DeferredSizeFitter::OnEnable() { SetDirty(); }

void DeferredSizeFitter::OnDisable() {
  tracker.Clear();
  // Marks the rectangle directly, as SetDirty ignores a component that is not active.
  MarkForRebuild();
}

void DeferredSizeFitter::OnRectSizeChanged() { SetDirty(); }

void DeferredSizeFitter::SetLayoutHorizontal() {
  // Clears both axes, so the vertical step must not clear again: it would drop the SizeDeltaX
  // recorded here.
  tracker.Clear();
  HandleSelfFittingAlongAxis(0);
}

void DeferredSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void DeferredSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
  // An unconstrained axis is neither recorded as driven nor resized, so its size stays free for
  // others to set.
  if (fit == FitMode::Unconstrained) return;
  engine::RectTransform* own = rectTransform();
  if (!own) return;
  tracker.Add(axis == 0 ? DrivenRectProperty::SizeDeltaX : DrivenRectProperty::SizeDeltaY);
  float size =
      fit == FitMode::MinSize ? engine::layout::MinSize(*own, axis) : engine::layout::PreferredSize(*own, axis);
  own->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace orvix
