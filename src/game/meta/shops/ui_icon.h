#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// A reward icon of a package card that shows either a name or an amount, never both.
class UIIcon : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIIcon>& type);

  void OnEnable() override;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> amountText;

 private:
  // The card decides which texts it shows in its own first frames.
  engine::Routine HideAmountForName();
};

}  // namespace game
