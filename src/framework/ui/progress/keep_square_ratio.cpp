/*
 * Answers a size change of its own rectangle by copying one side of the parent canvas onto it.
 * OnRectSizeChanged does the work with two rectangles that are looked up on first use and kept in
 * handles.
 */
#include "framework/ui/progress/keep_square_ratio.h"

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"

namespace orvix {

void KeepSquareRatio::Reflect(engine::TypeInfo<KeepSquareRatio>& type) {
  type.Base<engine::Component>().Field("isHorizontalScreen", &KeepSquareRatio::isHorizontalScreen);
}

engine::RectTransform* KeepSquareRatio::OwnRect() {
  if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
  return rect_.Get();
}

engine::RectTransform* KeepSquareRatio::CanvasRect() {
  if (!canvasRect_) {
    engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
    if (canvas) canvasRect_ = canvas->Owner().GetComponent<engine::RectTransform>();
  }
  return canvasRect_.Get();
}

void KeepSquareRatio::OnRectSizeChanged() {
  if (!IsActiveAndEnabled() || applying_) return;
  engine::RectTransform* rect = OwnRect();
  engine::RectTransform* canvas = CanvasRect();
  // A missing rectangle or canvas changes nothing, and the lookup is tried again on the next size
  // change.
  if (!rect || !canvas) return;
  // Setting the size tells this listener again; the flag keeps that from going round.
  applying_ = true;
  glm::vec2 size = rect->SizeDelta();
  // On a canvas of 1920 by 1080 the horizontal case sets y to 1920 and the other sets x to 1080;
  // the remaining side keeps its value.
  if (isHorizontalScreen) {
    size.y = canvas->Size().x;
  } else {
    size.x = canvas->Size().y;
  }
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(glm::vec2(0));
  applying_ = false;
}

}  // namespace orvix
