#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

// The lives count-down: all the hours of a day or more, else hours and minutes, else minutes and seconds.
class UICustomCountDownTime : public orvix::UICountDownTime {
 public:
  static void Reflect(engine::TypeInfo<UICustomCountDownTime>& type);

  // "26h 5m", "5h 07m", "59m 59s".
  static std::string HourFormat(double seconds);
  std::string ToTimeFormat(float seconds) override;
};

}  // namespace game
