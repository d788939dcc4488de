/*
 * Holds a clamped value and moves it toward a target in real time. MoveTo and MoveOver set up a
 * move through Begin, Update steps it, and Apply alone changes the value, passing it to the
 * targets and then to listeners. A seconds_ of 0 selects movement by speed.
 */
#include "engine/surfaces/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/progress_target.h"

namespace engine {

void ProgressBar::Reflect(TypeInfo<ProgressBar>& type) {
  type.Base<Component>()
      .Property("value", &ProgressBar::Value, &ProgressBar::SetValue)
      .Field("speed", &ProgressBar::speed)
      .Field("targets", &ProgressBar::targets)
      .Field("onValueChanged", &ProgressBar::onValueChanged)
      .Field("onTargetReached", &ProgressBar::onTargetReached)
      .Method("SetValue", &ProgressBar::SetValue)
      .Method("MoveTo", &ProgressBar::MoveTo)
      .Method("MoveOver", &ProgressBar::MoveOver);
}

void ProgressBar::OnCreate() {
  if (targets.empty()) {
    for (ProgressTarget* target : Owner().GetComponentsInChildren<ProgressTarget>(true)) targets.emplace_back(target);
  }
  // Draws the starting value, since Apply skips a value that has not changed.
  for (const Handle<ProgressTarget>& target : targets) {
    if (target) target->UpdateTarget(*this);
  }
}

void ProgressBar::SetValue(float value) {
  // Later updates then return early, so a move cut short does not raise onTargetReached.
  moving_ = false;
  target_ = std::clamp(value, 0.f, 1.f);
  Apply(target_);
}

void ProgressBar::MoveTo(float target) {
  seconds_ = 0;
  Begin(target);
  // Jumps now but leaves moving_ set, so the next Update reports the arrival.
  if (speed <= 0) Apply(target_);
}

void ProgressBar::MoveOver(float target, float seconds) {
  seconds_ = std::max(seconds, 0.f);
  Begin(target);
  if (seconds_ == 0) Apply(target_);
}

void ProgressBar::Begin(float target) {
  target_ = std::clamp(target, 0.f, 1.f);
  from_ = value_;
  elapsed_ = 0;
  moving_ = true;
}

void ProgressBar::Update() {
  if (!moving_) return;
  float delta = time::RealDelta();
  if (value_ != target_) {
    float next = target_;
    if (seconds_ > 0) {
      elapsed_ += delta;
      // From 0.2 to 0.8 over 2 seconds, 0.5 seconds in gives 0.35. Once the time is up, next stays
      // exactly target_, which the equality test below relies on.
      if (elapsed_ < seconds_) next = from_ + (target_ - from_) * (elapsed_ / seconds_);
    } else if (speed > 0) {
      float step = speed * delta;
      // Lands on the target rather than overshooting: with a step of 0.1, 0.5 goes to 0.55 when
      // that is the target, and to 0.4 when the target is 0.2.
      next = std::abs(target_ - value_) <= step ? target_ : value_ + std::copysign(step, target_ - value_);
    }
    Apply(next);
  }
  if (value_ == target_) {
    // Cleared before the event, so that a listener can start a new move.
    moving_ = false;
    onTargetReached.Raise();
  }
}

void ProgressBar::Apply(float value) {
  if (value == value_) return;
  value_ = value;
  for (const Handle<ProgressTarget>& target : targets) {
    if (target) target->UpdateTarget(*this);
  }
  onValueChanged.Raise(value_);
}

}  // namespace engine
