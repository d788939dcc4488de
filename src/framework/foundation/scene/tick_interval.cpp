#include "framework/foundation/scene/tick_interval.h"

#include "engine/core/time.h"

namespace orvix {

void TickInterval::Reflect(engine::TypeInfo<TickInterval>& type) {
  type.Base<engine::Component>()
      .Field("interval", &TickInterval::interval)
      .Method("Restart", &TickInterval::Restart)
      .Method("Pause", &TickInterval::Pause)
      .Method("Resume", &TickInterval::Resume);
}

double TickInterval::TimeEslaped() const { return engine::time::RealSeconds() - lastTickTime_; }

void TickInterval::Restart() {
  SetEnabled(true);
  paused_ = false;
  lastTickTime_ = engine::time::RealSeconds();
  nextTickTime_ = lastTickTime_ + interval;
}

void TickInterval::Pause() {
  if (paused_) return;
  SetEnabled(false);
  paused_ = true;
  pausedTime_ = engine::time::RealSeconds();
}

void TickInterval::Resume() {
  if (!paused_) return;
  SetEnabled(true);
  paused_ = false;
  nextTickTime_ += engine::time::RealSeconds() - pausedTime_;
}

void TickInterval::OnCreate() {
  nextTickTime_ = engine::time::RealSeconds();
  lastTickTime_ = nextTickTime_;
}

void TickInterval::Update() {
  if (nextTickTime_ > engine::time::RealSeconds()) return;
  // A handler that throws leaves the schedule alone, so the tick comes again next frame.
  onTick.Raise();
  lastTickTime_ = engine::time::RealSeconds();
  nextTickTime_ = engine::time::RealSeconds() + interval;
}

}  // namespace orvix
