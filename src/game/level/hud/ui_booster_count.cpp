/*
 * Draws a booster's badge from its currency: the base class updates first, then the stock decides
 * the badge picture and whether the number shows.
 */
#include "game/level/hud/ui_booster_count.h"

#include <memory>

#include "engine/scene/scene_object.h"

namespace game {

void UIBoosterCount::Reflect(engine::TypeInfo<UIBoosterCount>& type) {
  type.Base<orvix::UICurrency>()
      .Field("badge", &UIBoosterCount::badge)
      .Field("stockSprite", &UIBoosterCount::stockSprite)
      .Field("buySprite", &UIBoosterCount::buySprite);
}

void UIBoosterCount::UpdateUI() {
  orvix::UICurrency::UpdateUI();
  std::shared_ptr<orvix::Currency> currency = GetCurrency();
  if (!currency) return;
  // A value of 0 gives buySprite and no number, 1 gives stockSprite with it.
  bool spent = currency->Value() <= 0;
  if (badge) badge->SetSprite(spent ? buySprite.name : stockSprite.name);
  if (valueText) valueText->Owner().SetActive(!spent);
}

}  // namespace game
