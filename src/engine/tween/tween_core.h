#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

// The state of one tween behind its handles: timing, options, callbacks, and the values it moves, which each kind
// of tween adds. Only the runner and the tween modules see it.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Options.
  float delay = 0;
  float duration = 0;  // of one loop; a speed until the start when speed based
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  bool relative = false;
  bool from = false;
  bool speedBased = false;
  bool realTime = false;
  bool autoKill = true;
  bool snapping = false;
  ObjectId target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::function<void()> action;  // a delayed call's own call, before its complete callback

  // State.
  float position = 0;  // seconds on the tween's own clock, the delay included
  int loop = 0;        // the loop being played
  bool started = false;
  bool complete = false;
  bool paused = false;
  bool killed = false;
  bool nested = false;      // a step of a sequence, which drives it
  bool completing = false;  // inside Complete, which no pause stops

  // Delay plus all loops; infinite when endless.
  float FullDuration() const;
  // Moves to a time on the tween's own clock, starting it on the way, applying values and calling back.
  void GoTo(float time);
  void RewindToStart();
  void CompleteNow();
  // Kills with the kill callback, or silently (a dead target, a reset).
  void KillNow(bool callBack);

 protected:
  // Reads the start values from the target.
  virtual void Capture() {}
  // Shows eased progress of a loop; continuous when it moves on from the value shown last. False when the tween
  // was stopped inside (a sequence paused by one of its callbacks).
  virtual bool Apply(float /*eased*/, int /*loop*/, bool /*continuous*/) { return true; }
  // How far the tween travels, for speed-based durations.
  virtual float Distance() const { return 0; }
  virtual void Rewound() { ApplyLoop(0, 0, false); }
  virtual void Killed(bool /*callBack*/) {}

  // Runs a callback, logging what it throws so that the other tweens go on.
  void Call(const std::function<void()>& call, const char* what);
  bool ApplyLoop(int loopIndex, float fraction, bool continuous);

 private:
  bool Begin();
  bool TargetDied() const;
};

}  // namespace engine
