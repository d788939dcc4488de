#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "framework/ui/widgets/ui_currency.h"

namespace game {

// A booster's stock on its badge: the number while some is left, and once it is spent an offer to get more.
class UIBoosterCount : public orvix::UICurrency {
 public:
  static void Reflect(engine::TypeInfo<UIBoosterCount>& type);

  void UpdateUI() override;

  engine::Handle<engine::Image> badge;
  engine::SpriteName stockSprite;
  engine::SpriteName buySprite;
};

}  // namespace game
