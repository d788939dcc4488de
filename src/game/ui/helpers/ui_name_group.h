#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

// A player's name in a box: a short one stands still in the middle, a long one scrolls through the box for ever.
class UINameGroup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINameGroup>& type);

  void UpdateUI(const std::string& name);
  const engine::Tween& CurrentTween() const { return currentTween; }

  engine::Handle<engine::Mask> mask;
  engine::Handle<engine::Image> containerImage;
  engine::Handle<engine::RectTransform> containerRectt;
  engine::Handle<engine::RectTransform> nameTextRect;
  engine::Handle<engine::Text> nameText;
  // Despite the name, the longest name in characters that stands still.
  int staticNameTextHeight = 10;

 private:
  void StartScroll(int characters);

  engine::Tween currentTween;
};

}  // namespace game
