/*
 * Shortly after being enabled, lets the name win over the amount by switching the amount's object
 * off.
 */
#include "game/meta/shops/ui_icon.h"

#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

constexpr double kSettleSeconds = 0.1;

}  // namespace

void UIIcon::Reflect(engine::TypeInfo<UIIcon>& type) {
  type.Base<engine::Component>()
      .Field("icon", &UIIcon::icon)
      .Field("nameText", &UIIcon::nameText)
      .Field("amountText", &UIIcon::amountText);
}

void UIIcon::OnEnable() {
  // The icon is only a condition here: without one, both texts stay as they are.
  if (icon) HideAmountForName();
}

engine::Routine UIIcon::HideAmountForName() {
  co_await engine::RealSeconds(kSettleSeconds);
  if (nameText && amountText && nameText->Owner().ActiveSelf()) amountText->Owner().SetActive(false);
}

}  // namespace game
