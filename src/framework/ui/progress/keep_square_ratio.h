#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// Copies one side of the canvas onto its own rectangle: the canvas width as its height on a landscape screen, the
// canvas height as its width otherwise, centred on its anchors.
class KeepSquareRatio : public engine::Component, public engine::RectSizeListener {
 public:
  static void Reflect(engine::TypeInfo<KeepSquareRatio>& type);

  void OnRectSizeChanged() override;

  bool isHorizontalScreen = false;

 private:
  engine::RectTransform* OwnRect();
  engine::RectTransform* CanvasRect();

  engine::Handle<engine::RectTransform> rect_;
  engine::Handle<engine::RectTransform> canvasRect_;
  bool applying_ = false;
};

}  // namespace orvix
