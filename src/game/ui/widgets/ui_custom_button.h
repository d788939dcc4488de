#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The parts of a button that screens change: its button, picture, rectangle and label.
class UICustomButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICustomButton>& type);

  // What the scene leaves unset comes from its own object, the label from the first text at or below it.
  void OnCreate() override;

  engine::Handle<engine::Button> button;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::Text> text;
};

}  // namespace game
