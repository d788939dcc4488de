#pragma once

#include "engine/animation/animator.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/sound_controller.h"
#include "engine/tween/tween.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace game {

class GameManager;

// The level's count-down: stands still from level entry until the start tap, counts real seconds, warns in its
// last seconds and ends the level when it runs out. A running freeze holds it, and pausing the level pauses the
// freeze rather than the count.
class UITimer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITimer>& type);

  void ResumeTimerWith(float second);
  void Pause();
  void ResumeTimer(GameManager& gameManager);
  void PauseTimer(GameManager& gameManager);
  void PauseTick();
  void EnterLevel(GameManager& gameManager);
  void AddBonusTime(GameManager& gameManager);
  void UpdateAnim(GameManager& gameManager);
  void TimeUp();
  void OnTimeUpdate();
  void SetAnimator(bool show);

  // Seconds left on the count-down.
  float Seconds() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<orvix::UICountDownTime> timer;
  engine::Tween freezeTween;
  // Held by a freeze, from the press until the thaw has ended: the delay itself is spent some 0.4 s earlier.
  bool frozen = false;
  engine::Handle<engine::Animator> timeOutAnimator;

 private:
  void StopCountdownSound();

  float bonusTime = 0;
  engine::SoundController countdownSound;
};

}  // namespace game
