/*
 * Uses the count-down on its own object when the scene assigns none.
 */
#include "game/ui/widgets/ui_grow_time.h"

namespace game {

void UIGrowTime::Reflect(engine::TypeInfo<UIGrowTime>& type) {
  type.Base<engine::Component>().Field("uICountDown", &UIGrowTime::uICountDown);
}

void UIGrowTime::OnCreate() {
  if (!uICountDown) uICountDown = GetComponent<orvix::UICountDownTime>();
}

}  // namespace game
