#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"

namespace orvix {

// One short item of a toast. Its animation plays when the item is shown; when it ends, the toast takes the item
// away. Without one, the toast hides by itself a while after showing.
class UIToastContent : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIToastContent>& type);

  engine::Handle<engine::TweenAnimation> completeAnimation;
};

}  // namespace orvix
