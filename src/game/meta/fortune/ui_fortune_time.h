#pragma once

#include "engine/core/reflection.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"

namespace game {

// The fortune path's day: shown or back from the background, it starts a new path once the day's deadline has passed
// and counts down to the next one. It also holds the rule for a broken streak.
class UIFortuneTime : public UICustomCountDownTime {
 public:
  static void Reflect(engine::TypeInfo<UIFortuneTime>& type);

  // The streak is lost: the in-level mark is cleared and the streak stats go back to their start values. The chests
  // already opened today keep their first-time rewards paid.
  static void ResetWhenLose();
  // A passed deadline restarts the whole path for a new day: streak, target, labels, cycle and first-time rewards.
  static void CheckDailyReset();

  void OnCreate() override;
  void OnEnable() override;
  void OnAppPause(bool paused) override;

 private:
  void StartDay();
};

}  // namespace game
