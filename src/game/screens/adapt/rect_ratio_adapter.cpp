/*
 * Moves the rectangle on the same object to the anchored position of the nearest table row.
 * OnCreate stores the rectangle, and with no row or no rectangle the position stays as it was.
 */
#include "game/screens/adapt/rect_ratio_adapter.h"

namespace game {

void RectRatioAdapter::Reflect(engine::TypeInfo<RectRatioAdapter>& type) {
  type.Base<ScreenRatioAdapter>().Field("ratioList", &RectRatioAdapter::ratioList);
}

void RectRatioAdapter::OnCreate() {
  rect_ = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void RectRatioAdapter::OnRatioChanged(float ratio) {
  const RectRatioData* nearest = FindMatchRatioData(ratioList, ratio);
  engine::RectTransform* rect = rect_.Get();
  if (!nearest || !rect) return;
  rect->SetAnchoredPosition(nearest->anchoredPosition);
}

}  // namespace game
