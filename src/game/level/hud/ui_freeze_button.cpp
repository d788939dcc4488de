/*
 * Runs the freeze booster from press to thaw. A press spends one booster, pauses the level timer
 * and schedules a delayed call, which starts the thaw routine that swaps the button back and
 * resumes the count. The mask object is active from the press to the end of the thaw, so it
 * doubles as the sign that a freeze is running. The end of a game or the entry into a new level
 * cuts this sequence short.
 */
#include "game/level/hud/ui_freeze_button.h"

#include "engine/core/wait.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/hud/ui_booster_lock.h"
#include "game/level/hud/ui_timer.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/currency_facade.h"

namespace game {
namespace {

constexpr float kThawSeconds = 0.4f;
constexpr float kWarningSeconds = 5;

}  // namespace

void UIFreezeButton::Reflect(engine::TypeInfo<UIFreezeButton>& type) {
  type.Base<engine::Component>()
      .Field("freezeButton", &UIFreezeButton::freezeButton)
      .Field("freezeMask", &UIFreezeButton::freezeMask)
      .Field("groupUnlock", &UIFreezeButton::groupUnlock)
      .Field("groupLock", &UIFreezeButton::groupLock)
      .Field("txtLevel", &UIFreezeButton::txtLevel)
      .Field("animatorText", &UIFreezeButton::animatorText)
      .Field("animatorFreeze", &UIFreezeButton::animatorFreeze)
      .Field("timeControler", &UIFreezeButton::timeControler)
      .Field("freezeDuration", &UIFreezeButton::freezeDuration)
      .Method("FreezeBtnClick", &UIFreezeButton::FreezeBtnClick)
      .Method("StarFreeze", &UIFreezeButton::StarFreeze)
      .Method("SetAnimator", &UIFreezeButton::SetAnimator);
}

void UIFreezeButton::Start() {
  // The remote value wins and GameConfig supplies the fallback, so whatever the reflected field
  // held before Start is overwritten.
  freezeDuration =
      static_cast<float>(orvix::RemoteConfig::GetDouble(RemoteDefine::kFreezeDur, GameConfig::Ins()->freezeDuration));
  if (freezeButton) freezeButton->onClick.Add([this] { FreezeBtnClick(); }, this);
}

void UIFreezeButton::OnEnable() {
  GameBroker::Subscribe(*this, {"EnterLevel"});
  // EndGame is bound to a method of its own, so OnNotify hears only EnterLevel and can treat each
  // call as a new level.
  GameBroker::Subscribe("EndGame", GameBroker::Handler::Bind(*this, &UIFreezeButton::EndGame), false);
  SetAnimator(true);
}

void UIFreezeButton::OnDisable() {
  GameBroker::Unsubscribe(*this);
  // The handler is built anew, so it must name the same object and method as the one subscribed in
  // OnEnable.
  GameBroker::Unsubscribe("EndGame", GameBroker::Handler::Bind(*this, &UIFreezeButton::EndGame));
  SetAnimator(false);
}

void UIFreezeButton::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  // A new level: a thaw of the level before must not start this level's timer.
  thaw_.Stop();
  // While the booster is locked, the mask and button keep their state, as the lock groups decide
  // what shows.
  if (!ApplyBoosterLock(GameConfig::Ins()->freezeUnlockLevel, groupUnlock, groupLock, txtLevel)) return;
  if (freezeMask) freezeMask->SetActive(false);
  if (freezeButton) freezeButton->Owner().SetActive(true);
}

void UIFreezeButton::FreezeBtnClick() {
  GameManager* gameManager = GameBroker::GetGameManager();
  // Tested before the stock, so a press outside play neither spends a booster nor opens the shop.
  if (!gameManager || !gameManager->inGame) return;
  if (Freeze::Value() <= 0) {
    OpenBoosterShop(Freeze::GetCurrency()->Id());
    return;
  }
  SoundManager::Ins()->PlayOneShot(SFXDefine::kIce);
  StarFreeze();
  Freeze::AddValue(-1, true);
  if (freezeMask) freezeMask->SetActive(true);
  if (freezeButton) freezeButton->Owner().SetActive(false);
  if (!timeControler) return;
  timeControler->PauseTick();
  timeControler->frozen = true;
  // The delayed call can outlive this component, so it holds a handle and looks it up again when
  // it fires.
  engine::Handle<UIFreezeButton> self(*this);
  timeControler->freezeTween = engine::tween::DelayedCall(freezeDuration,
                                                          [self] {
                                                            if (UIFreezeButton* alive = self.Get()) {
                                                              // Keeping the routine in thaw_ lets a new level or
                                                              // the end of the game stop it during its wait.
                                                              alive->thaw_ = alive->C_UnFreeze();
                                                            }
                                                          })
                                   .InRealTime()
                                   .SetTarget(*this);
}

void UIFreezeButton::StarFreeze() {
  if (animatorFreeze) animatorFreeze->SetTrigger("Appear");
  if (animatorText) animatorText->SetTrigger("Freeze");
}

engine::Routine UIFreezeButton::C_UnFreeze() {
  if (animatorFreeze) animatorFreeze->SetTrigger("Fade");
  if (animatorText) animatorText->SetTrigger("Normal");
  co_await engine::Seconds(kThawSeconds);
  if (freezeMask) freezeMask->SetActive(false);
  if (freezeButton) freezeButton->Owner().SetActive(true);
  if (!timeControler) co_return;
  // This routine starts from that tween's own callback, so there is nothing left to kill, only a
  // handle to clear.
  timeControler->freezeTween.Reset();
  timeControler->frozen = false;
  GameManager* gameManager = GameBroker::GetGameManager();
  // A level paused during the thaw gets its count back from its resume, not now.
  if (gameManager && gameManager->inGame) timeControler->ResumeTimerWith(timeControler->Seconds());
  // Exactly 5 seconds still triggers the warning. It comes after the Fade trigger above, which
  // ended the freeze look.
  if (animatorFreeze && timeControler->Seconds() <= kWarningSeconds) animatorFreeze->SetTrigger("TimeOut");
}

void UIFreezeButton::EndGame(GameManager&) {
  // Without an active mask no freeze is running, and the Fade and Normal triggers would be sent
  // for nothing.
  if (!freezeMask || !freezeMask->ActiveSelf()) return;
  StopFreeze();
}

void UIFreezeButton::StopFreeze() {
  thaw_.Stop();
  if (animatorFreeze) animatorFreeze->SetTrigger("Fade");
  if (animatorText) animatorText->SetTrigger("Normal");
  if (freezeMask) freezeMask->SetActive(false);
  if (freezeButton) freezeButton->Owner().SetActive(true);
  if (timeControler) {
    // The kill matters when the freeze is still counting down: a pending call would otherwise
    // start a thaw after the game has ended.
    timeControler->freezeTween.Kill();
    timeControler->freezeTween.Reset();
    timeControler->frozen = false;
  }
}

void UIFreezeButton::SetAnimator(bool show) {
  if (animatorText) animatorText->Owner().SetActive(show);
  if (animatorFreeze) animatorFreeze->Owner().SetActive(show);
}

}  // namespace game
