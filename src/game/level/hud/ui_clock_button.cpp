/*
 * Toggles a selection mark on the clock button and keeps its lock overlay up to date. A press
 * flips the mark only while the player owns at least one clock, and spends none.
 */
#include "game/level/hud/ui_clock_button.h"

#include "engine/scene/scene_object.h"
#include "game/level/config/game_config.h"
#include "game/level/hud/ui_lock_booster.h"
#include "game/state/currency_facade.h"

namespace game {

void UIClockButton::Reflect(engine::TypeInfo<UIClockButton>& type) {
  type.Base<engine::Component>()
      .Field("clockButton", &UIClockButton::clockButton)
      .Field("check", &UIClockButton::check)
      .Field("lockMask", &UIClockButton::lockMask)
      .Method("ClockButtonBtnClick", &UIClockButton::ClockButtonBtnClick);
}

void UIClockButton::Start() {
  if (clockButton) clockButton->onClick.Add([this] { ClockButtonBtnClick(); }, this);
}

void UIClockButton::OnEnable() {
  // Checked on each enable, so a level gained while the button was disabled counts the next time
  // it appears.
  if (lockMask) lockMask->Check(GameConfig::Ins()->clockUnlockLevel);
}

void UIClockButton::ClockButtonBtnClick() {
  // Only the mark changes: what selecting this booster does in a level is not settled.
  if (Clock::Value() > 0 && check) check->SetActive(!check->ActiveSelf());
}

}  // namespace game
