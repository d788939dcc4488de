/*
 * Moves one tween along its own clock. GoTo clamps the requested time, reads the start values
 * through Begin once the delay is over, splits the time into a loop and a fraction of it, and
 * passes the eased fraction to the virtual Apply. Callbacks and setters may kill the tween from
 * inside, so killed is read again after them before the work goes on. Killing sets a flag and
 * notifies but frees nothing here, so GoTo can still return through its own frames.
 */
#include "engine/tween/tween_core.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"

namespace engine {

float TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + std::max(duration, 0.f) * static_cast<float>(loops);
}

void TweenCore::GoTo(float time) {
  if (killed) return;
  if (TargetDied()) {
    KillNow(false);
    return;
  }
  time = std::max(time, 0.f);
  // Inside the delay only the clock moves. The target's values are read when the delay ends, so
  // changes made to it meanwhile count.
  if (!started && time < delay) {
    position = time;
    return;
  }
  if (!started && !Begin()) return;
  float total = FullDuration();
  time = std::min(time, total);
  bool forward = time >= position;
  position = time;

  float local = std::max(time - delay, 0.f);
  // Frame deltas summed in floats fall a hair short: sixty frames of a 60 Hz clock finish a one-second tween.
  bool final = loops >= 0 && time >= total - std::max(1e-5f, total * 1e-6f);
  int targetLoop = 0;
  float fraction = 0;
  // The end is pinned to the last loop at fraction 1. With 3 loops of 2 seconds, dividing a local
  // time of 6 would give loop 3 at fraction 0, which is the start value of a loop that does not
  // exist.
  if (final) {
    targetLoop = std::max(loops - 1, 0);
    fraction = 1;
  } else if (duration > 0) {
    targetLoop = SaturatingCast<int>(std::floor(local / duration));
    fraction = std::clamp(local / duration - static_cast<float>(targetLoop), 0.f, 1.f);
  }

  bool continuous = forward;
  // Going back jumps straight to the loop without step callbacks, and clearing complete lets the
  // tween finish again.
  if (!forward) {
    complete = false;
    loop = targetLoop;
  }
  // Every loop passed on the way ends on its own final value.
  while (loop < targetLoop) {
    if (!ApplyLoop(loop, 1, continuous)) return;
    Call(onUpdate, "update callback");
    if (killed) return;
    Call(onStepComplete, "step callback");
    if (killed) return;
    ++loop;
    continuous = loopType != LoopType::Restart;
  }
  if (!ApplyLoop(loop, fraction, continuous)) return;
  Call(onUpdate, "update callback");
  if (killed || !final || complete) return;
  complete = true;
  Call(onStepComplete, "step callback");
  if (killed) return;
  Call(action, "delayed call");
  if (killed) return;
  Call(onComplete, "complete callback");
  if (autoKill && !nested) KillNow(true);
}

bool TweenCore::Begin() {
  try {
    Capture();
  } catch (const std::exception& error) {
    LogError("a tween could not read its start values: {}", error.what());
    KillNow(false);
    return false;
  }
  // Distance needs the captured values, so this follows Capture: 10 units at a speed of 5 become 2
  // seconds.
  if (speedBased) duration = duration > 0 ? Distance() / duration : 0;
  // An endless loop of no length would never let the frame end.
  if (loops < 0 && duration <= 0) loops = 1;
  started = true;
  Call(onStart, "start callback");
  return !killed;
}

bool TweenCore::ApplyLoop(int loopIndex, float fraction, bool continuous) {
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
  try {
    return Apply(EvaluateEase(ease, fraction, overshoot, period), loopIndex, continuous) && !killed;
  } catch (const std::exception& error) {
    // A setter that throws would throw every frame; once is enough.
    LogError("a tween failed and was killed: {}", error.what());
    KillNow(false);
    return false;
  }
}

void TweenCore::RewindToStart() {
  position = 0;
  loop = 0;
  complete = false;
  // Before the start no values have been captured, so there is nothing to put back.
  if (!started || killed) return;
  Rewound();
}

void TweenCore::CompleteNow() {
  if (killed) return;
  // An endless tween has no end to go to, so it is cut at the end of the current loop: in loop 3,
  // loops becomes 4.
  if (loops < 0) loops = loop + 1;
  completing = true;
  GoTo(std::numeric_limits<float>::max());
  completing = false;
}

void TweenCore::KillNow(bool callBack) {
  if (killed) return;
  // Set before the hooks, so that a kill callback that kills again returns at once.
  killed = true;
  Killed(callBack);
  if (callBack) Call(onKill, "kill callback");
}

void TweenCore::Call(const std::function<void()>& call, const char* what) {
  if (!call) return;
  try {
    call();
  } catch (const std::exception& error) {
    LogError("a tween's {} failed: {}", what, error.what());
  }
}

bool TweenCore::TargetDied() const { return target && !FindObject(target); }

}  // namespace engine
