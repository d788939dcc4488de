#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace orvix {

// Calls its handlers once every interval of real time, so count-downs and periodic work go on while the game is
// slowed or stopped. It never catches up: after a long frame it ticks once and schedules the next tick one interval
// after that frame.
class TickInterval : public engine::Component {
 public:
  using TickEvent = engine::Event<>;

  static void Reflect(engine::TypeInfo<TickInterval>& type);

  double NextTickTime() const { return nextTickTime_; }
  void SetNextTickTime(double seconds) { nextTickTime_ = seconds; }
  double LastTickTime() const { return lastTickTime_; }
  void SetLastTickTime(double seconds) { lastTickTime_ = seconds; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  double PausedTime() const { return pausedTime_; }
  void SetPausedTime(double seconds) { pausedTime_ = seconds; }
  // Real seconds since the last tick (or since creation or Restart); inside a handler, the time since the tick
  // before, because the tick's own time is taken after the handlers ran.
  double TimeEslaped() const;

  // A fresh interval from now; also ends a pause, so that the next Pause is heard.
  void Restart();
  void Pause();
  // Continues the interval that Pause stopped, where it stopped.
  void Resume();

  void OnCreate() override;
  void Update() override;

  float interval = 1;
  TickEvent onTick;

 private:
  double nextTickTime_ = 0;
  double lastTickTime_ = 0;
  bool paused_ = false;
  double pausedTime_ = 0;
};

}  // namespace orvix
