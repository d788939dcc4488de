/*
 * Supplies what drawable components share: their rectangle, final colour, corners and default hit
 * test.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"

namespace engine {

void Graphic::Reflect(TypeInfo<Graphic>& type) {
  type.Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::Rect() const { return live_ ? GetComponent<RectTransform>() : nullptr; }

bool Graphic::ContainsPoint(glm::vec2 canvasPoint) const {
  RectTransform* rect = Rect();
  // Testing in local space keeps the hit area right for a rotated or scaled rectangle.
  return rect && rect->Rect().Contains(rect->CanvasToLocal(canvasPoint));
}

void Graphic::OnCreate() {
  // Must come before the check below, because Rect() returns null until this is set.
  live_ = true;
  if (!Rect()) LogError("{} shows a graphic but has no RectTransform", Owner().Path());
}

Color Graphic::DrawColor(float alpha) const {
  Color drawn = Multiply(color, tint_);
  drawn.a *= alpha;
  return drawn;
}

CanvasCorners Graphic::Quad() const {
  RectTransform* rect = Rect();
  return rect ? rect->WorldCorners() : CanvasCorners{};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
