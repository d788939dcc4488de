#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// At the first start of a week, a player who has gone past the weekly reset level starts the week from it again.
class CheckNewDate : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckNewDate>& type);

  // Monday 1 ... Saturday 6, Sunday 7.
  static int WeekdayNumber(int dayOfWeekFromSunday);

  void OnCreate() override;
};

}  // namespace game
