#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

// The count-down of a package offer that ends at midnight a number of days ahead.
class UIShowTime : public engine::Component {
 public:
  static constexpr int kTimerId = 101;

  static void Reflect(engine::TypeInfo<UIShowTime>& type);

  void OnEnable() override;

  int day = 0;
  engine::Handle<orvix::UICountDownTime> countDownTime;

 private:
  orvix::SynchronizableTime iapTime;
};

}  // namespace game
