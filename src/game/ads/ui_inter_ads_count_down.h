#pragma once

#include <string>

#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

// The count-down before a break ad, in whole seconds after a fixed prefix.
class UIInterAdsCountDown : public orvix::UICountDownTime {
 public:
  static void Reflect(engine::TypeInfo<UIInterAdsCountDown>& type);

  std::string ToTimeFormat(float time) override;
  std::string HourFormat(double seconds) const;

  std::string Text = "Ad will appear in ";
};

}  // namespace game
