/*
 * Pulses the decor counter through a static event that every enabled instance listens to, so the
 * raiser needs no reference to a counter.
 */
#include "game/screens/home/ui_decor_button.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "game/level/collect/anim_custom_config.h"

namespace game {

void UIDecorButton::Reflect(engine::TypeInfo<UIDecorButton>& type) {
  type.Base<engine::Component>().Method("PlayAnim", &UIDecorButton::PlayAnim);
}

engine::Event<>& UIDecorButton::onDecorAnimDone() {
  // An event cannot be moved, so the reset state holds it.
  static engine::ProcessState<std::unique_ptr<engine::Event<>>> event;
  std::unique_ptr<engine::Event<>>& held = event.Get();
  // An empty holder is filled on demand, so callers can add or remove listeners at any time.
  if (!held) held = std::make_unique<engine::Event<>>();
  return *held;
}

void UIDecorButton::OnEnable() {
  // OnDisable removes this by owner, which keeps repeated enabling from stacking pulses.
  onDecorAnimDone().Add([this] { PlayAnim(); }, this);
}

void UIDecorButton::OnDisable() { onDecorAnimDone().RemoveOwner(this); }

void UIDecorButton::PlayAnim() { AnimCustomConfig::ButtonAnimHandler(Owner()); }

}  // namespace game
