/*
 * Takes the ticker's measured time off the seconds left and rewrites the text on each tick while
 * time remains. It listens to the ticker only while enabled, and raises the end event once per
 * run.
 */
#include "framework/ui/countdown/ui_count_down_time.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/foundation/text/helper.h"

namespace orvix {

void UICountDownTime::Reflect(engine::TypeInfo<UICountDownTime>& type) {
  type.Base<engine::Component>()
      .Field("timeText", &UICountDownTime::timeText)
      .Method("StartWithDuration", &UICountDownTime::StartWithDuration);
}

void UICountDownTime::OnCreate() { GetTickInterval(); }

TickInterval& UICountDownTime::GetTickInterval() {
  if (!_tickInterval) {
    TickInterval* ticker = Owner().GetComponent<TickInterval>();
    _tickInterval = ticker ? ticker : &Owner().AddComponent<TickInterval>();
  }
  return *_tickInterval;
}

void UICountDownTime::OnEnable() {
  GetTickInterval().onTick.Add([this] { OnTick(); }, this);
}

void UICountDownTime::OnDisable() {
  // Uses the stored handle, so disabling never creates a ticker.
  if (_tickInterval) _tickInterval->onTick.RemoveOwner(this);
}

void UICountDownTime::StartWithDuration(float duration) {
  if (duration <= 0) return;
  counting = true;
  seconds = duration;
  ShowTime();
  GetTickInterval().Restart();
}

void UICountDownTime::OnTick() {
  if (seconds > 0) {
    // Stops at zero: 0.4 s left and 1 s elapsed gives 0, not -0.6. The end event follows on the
    // next tick.
    seconds = std::max(0.f, seconds - static_cast<float>(GetTickInterval().TimeEslaped()));
    ShowTime();
  } else if (counting) {
    // Cleared before the event, so a listener that starts a new count-down keeps its counting
    // flag.
    counting = false;
    ShowTime();
    OnEndCountdown.Raise();
  }
}

void UICountDownTime::ShowTime() {
  if (timeText) timeText->SetText(ToTimeFormat(seconds));
}

std::string UICountDownTime::ToTimeFormat(float time) {
  // Halves to the even neighbour: 58.5 s shows 00:58, 59.5 s shows 01:00.
  return Helper::ToHourFormat(std::nearbyint(static_cast<double>(time)));
}

}  // namespace orvix
