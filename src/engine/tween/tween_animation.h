#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_step.h"

namespace engine {

// Tweens authored in a scene file: steps played one after another (or joined), as a bob, a pulse or a pop-in. It
// plays from the start whenever it is enabled unless told not to, pauses while disabled, and can be driven by name
// from wired events. A bob:
//   {"type": "TweenAnimation", "loops": -1, "loopType": "Yoyo",
//    "steps": [{"kind": "LocalMove", "to": [0, 10, 0], "relative": true, "duration": 0.6, "ease": "InOutSine"}]}
class TweenAnimation : public Component {
 public:
  static void Reflect(TypeInfo<TweenAnimation>& type);

  // Plays on from where it is (from the start the first time).
  void Play();
  void Pause();
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  void Complete();
  void Kill();
  // Restarts every tween animation of this id on this object and below it.
  void RestartById(std::string animationId);
  bool IsPlaying() const { return sequence_.IsPlaying(); }

  std::string id;
  std::vector<TweenStep> steps;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool playOnEnable = true;
  bool realTime = false;
  WiredEvent<> onComplete;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Sequence& Built();

  Sequence sequence_;
  bool resumeOnEnable_ = false;
};

}  // namespace engine
