#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

class TickInterval;

// The one count-down text: the time left, counted down on the real-time ticker beside it, and one event when it has
// run out. It keeps no clock of its own: every tick takes off the real time the ticker measured since the tick
// before, so a count-down hidden for a while catches up when it shows again. Owners that keep a deadline pass the
// seconds left to StartWithDuration and hide the widget themselves when nothing is left.
class UICountDownTime : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICountDownTime>& type);

  // Starts, or starts again, from these seconds; 0 or less changes nothing at all.
  void StartWithDuration(float duration);
  // The text for a number of seconds; subclasses give their own formats.
  virtual std::string ToTimeFormat(float time);

  // Made on first need when the scene gave the object none.
  TickInterval& GetTickInterval();
  float Seconds() const { return seconds; }
  bool Counting() const { return counting; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Text> timeText;
  engine::Event<> OnEndCountdown;

 protected:
  void OnTick();
  void ShowTime();

  engine::Handle<TickInterval> _tickInterval;
  bool counting = false;
  float seconds = 0;
};

}  // namespace orvix
