#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

// The count-down text in the game's own words: days and hours, hours and minutes, or minutes and seconds.
class UICountDownTimeExt : public orvix::UICountDownTime {
 public:
  static void Reflect(engine::TypeInfo<UICountDownTimeExt>& type);

  // "1d 1h" with setDayFormat; otherwise "1h 00m" from an hour on, else "59m 59s".
  std::string HourFormat(double seconds) const;
  std::string ToTimeFormat(float time) override;

  bool setDayFormat = false;
};

}  // namespace game
