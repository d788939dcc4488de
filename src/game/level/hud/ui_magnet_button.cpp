/*
 * Toggles a selection mark on the magnet button and has the lock overlay check the player's level.
 * A press with no magnets in stock does nothing: it neither flips the mark nor opens the shop.
 */
#include "game/level/hud/ui_magnet_button.h"

#include "engine/scene/scene_object.h"
#include "game/level/config/game_config.h"
#include "game/level/hud/ui_lock_booster.h"
#include "game/state/currency_facade.h"

namespace game {

void UIMagnetButton::Reflect(engine::TypeInfo<UIMagnetButton>& type) {
  type.Base<engine::Component>()
      .Field("magnetButton", &UIMagnetButton::magnetButton)
      .Field("check", &UIMagnetButton::check)
      .Field("lockMask", &UIMagnetButton::lockMask)
      .Method("MagnetBtnClick", &UIMagnetButton::MagnetBtnClick);
}

void UIMagnetButton::Start() {
  if (magnetButton) magnetButton->onClick.Add([this] { MagnetBtnClick(); }, this);
}

void UIMagnetButton::OnEnable() {
  // The overlay switches its own object on or off, so this call has to come from the button, which
  // stays enabled.
  if (lockMask) lockMask->Check(GameConfig::Ins()->magnetUnlockLevel);
}

void UIMagnetButton::MagnetBtnClick() {
  // Only the mark changes: what selecting this booster does in a level is not settled.
  if (Magnet::Value() > 0 && check) check->SetActive(!check->ActiveSelf());
}

}  // namespace game
