/*
 * Keeps the process's clock in one static state that each function here reads or changes. Advance
 * moves real time, game time and the frame count together, while the calendar is computed on
 * demand from real time and so needs no step of its own.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine::time {
namespace {

struct ClockState {
  double seconds = 0;
  double realSeconds = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  DateTime calendarStart = DateTime::FromCivil(2026, 1, 1);
  double calendarJump = 0;
  double utcOffset = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

double Seconds() { return State().seconds; }
float Delta() { return State().delta; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(scale, 0.f); }
double RealSeconds() { return State().realSeconds; }
float RealDelta() { return State().realDelta; }
std::int64_t Frame() { return State().frame; }

DateTime Now() {
  const ClockState& state = State();
  return state.calendarStart.AddSeconds(state.realSeconds + state.calendarJump);
}

DateTime UtcNow() { return Now().AddSeconds(-State().utcOffset); }

void SetNow(DateTime now, double utcOffsetSeconds) {
  ClockState& state = State();
  // Backdates the start by the real time already run: 50 s in, the start lies 50 s before `now`,
  // and Now adds them back.
  state.calendarStart = now.AddSeconds(-state.realSeconds);
  state.calendarJump = 0;
  state.utcOffset = utcOffsetSeconds;
}

void JumpCalendar(double seconds) { State().calendarJump += seconds; }

void Advance(double realSeconds) {
  ClockState& state = State();
  // A negative length counts as zero, so no clock runs backwards, yet the frame is still counted.
  realSeconds = std::max(realSeconds, 0.0);
  state.realDelta = static_cast<float>(realSeconds);
  state.realSeconds += realSeconds;
  // The cap applies before the scale: a 0.5 s frame at scale 2 gives 0.1 * 2 = 0.2 s of game time,
  // while real time gains 0.5 s.
  const double gameSeconds = std::min(realSeconds, kLongestGameStep) * state.scale;
  state.delta = static_cast<float>(gameSeconds);
  state.seconds += gameSeconds;
  ++state.frame;
}

void Reset() { State() = ClockState{}; }

}  // namespace engine::time
