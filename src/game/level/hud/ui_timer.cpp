/*
 * Drives a level's count-down display, its warning animation and its last-seconds sound. Broker
 * events reset, pause, resume or extend the count, while the timer's own tick leads to
 * OnTimeUpdate and its end leads to the level controller's TimeUp. The frozen flag decides whether
 * pause and resume act on the freeze tween or on the count. The sound handle is shared state too:
 * it must be emptied before a count that should be able to sound again.
 */
#include "game/level/hud/ui_timer.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/foundation/text/helper.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"

namespace game {
namespace {

// Used when resuming; OnTimeUpdate starts the same warning on its own literal 5, so the two values
// change together.
constexpr float kWarningSeconds = 5;
constexpr float kCountdownSoundSeconds = 2;

using Handler = GameBroker::Handler;

}  // namespace

void UITimer::Reflect(engine::TypeInfo<UITimer>& type) {
  type.Base<engine::Component>()
      .Field("timer", &UITimer::timer)
      .Field("timeOutAnimator", &UITimer::timeOutAnimator)
      .Method("ResumeTimerWith", &UITimer::ResumeTimerWith)
      .Method("Pause", &UITimer::Pause)
      .Method("PauseTick", &UITimer::PauseTick)
      .Method("TimeUp", &UITimer::TimeUp)
      .Method("SetAnimator", &UITimer::SetAnimator);
}

void UITimer::Start() {
  // Read once, so a remote value that changes later is not picked up, and bonusTime is 0 until
  // Start has run.
  bonusTime =
      static_cast<float>(orvix::RemoteConfig::GetDouble(RemoteDefine::kBonusTime, GameConfig::Ins()->bonusTime));
}

void UITimer::OnEnable() {
  // The true asks for a call at once: enabling the timer with a level controller in the scene
  // resets it straight away, clearing a freeze and pausing the tick.
  GameBroker::Subscribe("EnterLevel", Handler::Bind(*this, &UITimer::EnterLevel), true);
  GameBroker::Subscribe("Add Bonus Time", Handler::Bind(*this, &UITimer::AddBonusTime), false);
  GameBroker::Subscribe("Pause", Handler::Bind(*this, &UITimer::PauseTimer), false);
  GameBroker::Subscribe("Resume", Handler::Bind(*this, &UITimer::ResumeTimer), false);
  GameBroker::Subscribe("EndGame", Handler::Bind(*this, &UITimer::UpdateAnim), false);
  if (timer) {
    timer->OnEndCountdown.Add([this] { TimeUp(); }, this);
    timer->GetTickInterval().onTick.Add([this] { OnTimeUpdate(); }, this);
  }
  SetAnimator(true);
}

void UITimer::OnDisable() {
  GameBroker::Unsubscribe("EnterLevel", Handler::Bind(*this, &UITimer::EnterLevel));
  GameBroker::Unsubscribe("Add Bonus Time", Handler::Bind(*this, &UITimer::AddBonusTime));
  GameBroker::Unsubscribe("Pause", Handler::Bind(*this, &UITimer::PauseTimer));
  GameBroker::Unsubscribe("Resume", Handler::Bind(*this, &UITimer::ResumeTimer));
  GameBroker::Unsubscribe("EndGame", Handler::Bind(*this, &UITimer::UpdateAnim));
  if (timer) {
    // Both callbacks capture this, and without their removal the next OnEnable would add a second
    // pair.
    timer->OnEndCountdown.RemoveOwner(this);
    timer->GetTickInterval().onTick.RemoveOwner(this);
  }
  SetAnimator(false);
}

float UITimer::Seconds() const { return timer ? timer->Seconds() : 0.f; }

// Ends whatever the previous run left behind, sound and freeze included, before the tick is
// paused, so an old freeze cannot hold the new level.
void UITimer::EnterLevel(GameManager& gameManager) {
  StopCountdownSound();
  freezeTween.Kill();
  freezeTween.Reset();
  frozen = false;
  PauseTick();
  if (timer && timer->timeText) {
    // Written directly because the count has not been started yet. A time of 89.6 goes to the
    // formatter as 90.
    timer->timeText->SetText(orvix::Helper::ToHourFormat(std::nearbyint(static_cast<double>(gameManager.time))));
  }
}

void UITimer::ResumeTimerWith(float second) {
  if (countdownSound) countdownSound.Resume();
  if (!timer) return;
  timer->GetTickInterval().Resume();
  timer->StartWithDuration(second);
}

void UITimer::PauseTick() {
  if (countdownSound) countdownSound.Pause();
  if (timer) timer->GetTickInterval().Pause();
}

void UITimer::Pause() {
  if (frozen) {
    freezeTween.Pause();
  } else {
    PauseTick();
  }
  if (timeOutAnimator) timeOutAnimator->SetTrigger("Hide");
}

void UITimer::PauseTimer(GameManager&) { Pause(); }

void UITimer::ResumeTimer(GameManager&) {
  // Through the thaw the spent delay plays on as nothing, and the thaw itself gives the count back.
  if (frozen) {
    freezeTween.Play();
  } else {
    // Restarting with the seconds left continues the count: paused at 42, it starts again with a
    // duration of 42.
    ResumeTimerWith(Seconds());
  }
  if (!timeOutAnimator) return;
  if (frozen) {
    timeOutAnimator->SetTrigger("Appear");
  } else if (Seconds() <= kWarningSeconds) {
    timeOutAnimator->SetTrigger("TimeOut");
  }
}

void UITimer::AddBonusTime(GameManager&) {
  // The old sound goes first, or ResumeTimerWith would resume it. With 3 seconds left and a bonus
  // of 30, the count restarts at 33 and can sound again near its end.
  StopCountdownSound();
  ResumeTimerWith(Seconds() + bonusTime);
}

void UITimer::OnTimeUpdate() {
  // The ticker also runs before the first level and after time-up, when there is nothing to warn of.
  if (!timer || !timer->Counting()) return;
  float left = Seconds();
  // The cast drops the fraction, so ticks from just under 6 down to 5 set TimeOut, and those below
  // 1 set Hide.
  auto whole = static_cast<int>(left);
  if (timeOutAnimator) {
    if (whole == 0) timeOutAnimator->SetTrigger("Hide");
    if (whole == 5) timeOutAnimator->SetTrigger("TimeOut");
  }
  // A handle that still tests true keeps later ticks from starting the sound a second time.
  if (left < kCountdownSoundSeconds && !countdownSound) {
    countdownSound = SoundManager::Ins()->PlaySoundSfxReturn(SFXDefine::kCountDown);
  }
}

void UITimer::TimeUp() {
  if (GameManager* gameManager = GameBroker::GetGameManager()) gameManager->TimeUp();
}

void UITimer::UpdateAnim(GameManager&) {
  if (timeOutAnimator) timeOutAnimator->SetTrigger("Hide");
}

void UITimer::SetAnimator(bool show) {
  if (!timer) return;
  // A count-down on the timer's own object shows through its text: hiding the object itself would keep it hidden
  // when the view comes back.
  engine::SceneObject* shown = &timer->Owner();
  if (shown == &Owner()) shown = timer->timeText ? &timer->timeText->Owner() : nullptr;
  // The second test also covers a text that sits on this component's own object; nothing is
  // switched then.
  if (shown && shown != &Owner()) shown->SetActive(show);
}

void UITimer::StopCountdownSound() {
  if (countdownSound) countdownSound.Stop();
  // Emptied even when nothing was playing, since OnTimeUpdate takes an empty handle to mean the
  // sound may start.
  countdownSound = {};
}

}  // namespace game
