/*
 * Copies the nearest row's whRatio into the canvas on the same object. OnCreate stores the canvas
 * and the base class's Start later triggers the change.
 */
#include "game/screens/adapt/canvas_ratio_adapter.h"

namespace game {

void CanvasRatioAdapter::Reflect(engine::TypeInfo<CanvasRatioAdapter>& type) {
  type.Base<ScreenRatioAdapter>().Field("ratioList", &CanvasRatioAdapter::ratioList);
}

void CanvasRatioAdapter::OnCreate() { canvas_ = engine::Handle<engine::Canvas>(GetComponent<engine::Canvas>()); }

void CanvasRatioAdapter::OnRatioChanged(float ratio) {
  const CanvasRatioData* nearest = FindMatchRatioData(ratioList, ratio);
  engine::Canvas* canvas = canvas_.Get();
  if (!nearest || !canvas) return;
  canvas->match = nearest->whRatio;
  // Fit follows the assignment so that it works with the new match value.
  canvas->Fit();
}

}  // namespace game
