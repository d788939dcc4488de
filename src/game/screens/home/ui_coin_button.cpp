/*
 * Opens the coin shop on a click and pulses the counter when onCoinAnimDone is raised. The event
 * is static, so whoever raises it needs no reference to a button, and each enabled button answers.
 */
#include "game/screens/home/ui_coin_button.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "game/level/collect/anim_custom_config.h"
#include "game/meta/shops/shop_coin_popup.h"

namespace game {

void UICoinButton::Reflect(engine::TypeInfo<UICoinButton>& type) {
  type.Base<engine::Component>().Field("button", &UICoinButton::button).Method("PlayAnim", &UICoinButton::PlayAnim);
}

engine::Event<>& UICoinButton::onCoinAnimDone() {
  // An event cannot be moved, so the reset state holds it.
  static engine::ProcessState<std::unique_ptr<engine::Event<>>> event;
  std::unique_ptr<engine::Event<>>& held = event.Get();
  // Created on first use, and again if the held pointer is found empty, so the returned reference
  // has an event behind it.
  if (!held) held = std::make_unique<engine::Event<>>();
  return *held;
}

void UICoinButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
}

void UICoinButton::Start() {
  if (button) button->onClick.Add([this] { OpenShop(); }, this);
}

void UICoinButton::OnEnable() {
  // Paired with RemoveOwner in OnDisable: a hidden counter does not pulse, and enabling it again
  // does not add a second pulse per coin.
  onCoinAnimDone().Add([this] { PlayAnim(); }, this);
}

void UICoinButton::OnDisable() { onCoinAnimDone().RemoveOwner(this); }

void UICoinButton::PlayAnim() { AnimCustomConfig::ButtonAnimHandler(Owner()); }

// The coin shop away from a level.
void UICoinButton::OpenShop() { ShopCoinPopup::Show(false); }

}  // namespace game
