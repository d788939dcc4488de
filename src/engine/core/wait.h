#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// What a routine or task waits for before the scheduler resumes it. Every wait lasts at least until the next frame.
struct Wait {
  enum class Kind { Frame, ScaledSeconds, RealSeconds, Until, Done };
  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;

  static Wait NextFrame() { return {}; }
  static Wait Scaled(double seconds) { return {Kind::ScaledSeconds, seconds, {}}; }
  static Wait Real(double seconds) { return {Kind::RealSeconds, seconds, {}}; }
  static Wait For(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }
};

// Awaitable forms, for `co_await NextFrame();` and the like in a Routine or a Task.
struct NextFrame {
  Wait wait = Wait::NextFrame();
};
// Seconds of scaled game time; 0 lasts one frame.
struct Seconds {
  explicit Seconds(double s) : wait(Wait::Scaled(s)) {}
  Wait wait;
};
// Seconds of real time, unaffected by the time scale.
struct RealSeconds {
  explicit RealSeconds(double s) : wait(Wait::Real(s)) {}
  Wait wait;
};
// Tested once a frame, from the next frame on.
struct Until {
  explicit Until(std::function<bool()> condition) : wait(Wait::For(std::move(condition))) {}
  Wait wait;
};

}  // namespace engine
