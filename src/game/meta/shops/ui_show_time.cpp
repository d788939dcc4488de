/*
 * Each time it is enabled, sets the end time anew from the day count and starts the count-down, if
 * there is one, with the seconds left.
 */
#include "game/meta/shops/ui_show_time.h"

#include "game/state/grow_time_handler.h"

namespace game {

void UIShowTime::Reflect(engine::TypeInfo<UIShowTime>& type) {
  type.Base<engine::Component>().Field("day", &UIShowTime::day).Field("countDownTime", &UIShowTime::countDownTime);
}

void UIShowTime::OnEnable() {
  GrowTimeHandler::UpdateTimeByDay(iapTime, kTimerId, day);
  if (countDownTime) countDownTime->StartWithDuration(static_cast<float>(iapTime.DiffSeconds()));
}

}  // namespace game
