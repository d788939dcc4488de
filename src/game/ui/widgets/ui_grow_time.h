#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

// Names the regrowth count-down of a lives-type counter for the screens that drive it.
class UIGrowTime : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGrowTime>& type);

  void OnCreate() override;

  engine::Handle<orvix::UICountDownTime> uICountDown;
};

}  // namespace game
