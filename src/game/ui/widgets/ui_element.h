#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// One entry of the new-tiles list: the tile's icon and name.
class UIElement : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIElement>& type);

  engine::Handle<engine::Image> elementIcon;
  engine::Handle<engine::Text> elementNameText;
};

}  // namespace game
