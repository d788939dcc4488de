#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

class ProgressTarget;

// A value from 0 to 1 that its targets draw, set at once or moved toward a target value, at a speed or over a
// duration, in real time. Reaching the target is told in the update where it happens.
class ProgressBar : public Component {
 public:
  static void Reflect(TypeInfo<ProgressBar>& type);

  // Units a second for MoveTo without a duration; 0 or less jumps.
  float speed = 1;
  // Those on this object and below it when empty.
  std::vector<Handle<ProgressTarget>> targets;
  WiredEvent<float> onValueChanged;
  WiredEvent<> onTargetReached;

  float Value() const { return value_; }
  float InverseValue() const { return 1 - value_; }
  // Sets the value at once, clamped to 0..1, and stops any move.
  void SetValue(float value);

  float TargetValue() const { return target_; }
  bool IsMoving() const { return moving_; }
  void MoveTo(float target);
  void MoveOver(float target, float seconds);

  void OnCreate() override;
  void Update() override;

 private:
  void Apply(float value);
  void Begin(float target);

  float value_ = 0;
  float target_ = 0;
  float from_ = 0;
  float elapsed_ = 0;
  float seconds_ = 0;  // 0 moves at speed
  bool moving_ = false;
};

}  // namespace engine
