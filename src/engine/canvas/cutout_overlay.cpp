/*
 * Draws a tinted quad with an optional hole over a target object, and uses the same HoleRect for
 * drawing and hit testing so the two agree.
 */
#include "engine/canvas/cutout_overlay.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void CutoutOverlay::Reflect(TypeInfo<CutoutOverlay>& type) {
  type.Base<Graphic>().Field("hole", &CutoutOverlay::hole).Field("holePadding", &CutoutOverlay::holePadding);
}

std::optional<CanvasRect> CutoutOverlay::HoleRect() const {
  RectTransform* target = hole.Get();
  // An unset or inactive target means no hole, so the whole rectangle then catches taps.
  if (!target || !target->Owner().ActiveInHierarchy()) return std::nullopt;
  CanvasRect box = target->WorldRect();
  box.min -= glm::vec2(holePadding);
  // Twice the padding, because the corner has already moved: padding 10 turns a width of 100 into
  // 120.
  box.size += glm::vec2(holePadding * 2);
  return box;
}

void CutoutOverlay::Draw(CanvasDrawContext& context) const {
  if (!Rect()) return;
  std::optional<CanvasRect> box = HoleRect();
  context.Add(
      CanvasCutoutItem{Quad(), DrawColor(context.alpha), box.value_or(CanvasRect{}), box.has_value(), Owner().Id()});
}

bool CutoutOverlay::ContainsPoint(glm::vec2 canvasPoint) const {
  if (!Graphic::ContainsPoint(canvasPoint)) return false;
  std::optional<CanvasRect> box = HoleRect();
  return !box || !box->Contains(canvasPoint);
}

}  // namespace engine
