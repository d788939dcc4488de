/*
 * Presents a reward while the caller's sequence is held, then grants it on a tap. Show stores the
 * reward, trigger and sequence on the current popup. OnCreate hides the parts, OnShow fills icon
 * and text, and OnShowDone starts Reveal, which brings the parts in step by step and unlocks the
 * cover last. Collect hides the popup and consumes the reward; OnHide lets the sequence play on.
 */
#include "game/screens/results/show_reward_popup.h"

#include <string>
#include <utility>

#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/player/rewards/reward_consumer.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/button_highlight.h"

namespace game {
namespace {

constexpr float kHeaderWait = 1;
constexpr float kHintDelay = 0.7f;

engine::Handle<ShowRewardPopup>& Current() {
  static engine::ProcessState<engine::Handle<ShowRewardPopup>> current;
  return current.Get();
}

}  // namespace

void ShowRewardPopup::Reflect(engine::TypeInfo<ShowRewardPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("rewardIcon", &ShowRewardPopup::rewardIcon)
      .Field("rewardText", &ShowRewardPopup::rewardText)
      .Field("rewardcAnimator", &ShowRewardPopup::rewardcAnimator)
      .Field("containerButton", &ShowRewardPopup::containerButton)
      .Field("button", &ShowRewardPopup::button)
      .Field("header", &ShowRewardPopup::header)
      .Method("Collect", &ShowRewardPopup::Collect);
}

ShowRewardPopup* ShowRewardPopup::Show(std::shared_ptr<orvix::RewardDetail> rewarDetail, ShowRewardTrigger trigger,
                                       engine::Sequence sequence) {
  // OnHide and OnDestroy empty the handle, so a popup that has been hidden is not reused here.
  if (!Current()) {
    auto* popup = orvix::BasePopup::Show<ShowRewardPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
    if (!popup) return nullptr;
    Current() = engine::Handle<ShowRewardPopup>(*popup);
  }
  ShowRewardPopup* popup = Current().Get();
  // Held from now on, not only once the popup has begun to show.
  if (sequence) sequence.Pause();
  popup->rewarDetail = std::move(rewarDetail);
  popup->chestRewardType = trigger;
  popup->sequence = sequence;
  return popup;
}

ShowRewardPopup* ShowRewardPopup::Ins() { return Current().Get(); }

// These strings go to the animator as trigger names, and their case differs from the enumerators:
// dailyPuzzle1 gives "dailypuzzle1".
const char* ShowRewardPopup::TriggerName(ShowRewardTrigger trigger) {
  switch (trigger) {
    case ShowRewardTrigger::fortune1: return "fortune1";
    case ShowRewardTrigger::fortune2: return "fortune2";
    case ShowRewardTrigger::dailyPuzzle1: return "dailypuzzle1";
    case ShowRewardTrigger::dailyPuzzle2: return "dailypuzzle2";
    case ShowRewardTrigger::dailyPuzzle3: return "dailypuzzle3";
  }
  return "";
}

void ShowRewardPopup::OnCreate() {
  orvix::BasePopup::OnCreate();
  if (rewardIcon) rewardIcon->Owner().SetActive(false);
  if (button) button->SetLocalScale(glm::vec3(0));
  if (header) header->SetLocalScale(glm::vec3(0));
  if (containerButton) {
    // Locked until the end of Reveal, so that a tap cannot collect the reward before it has been
    // shown.
    containerButton->interactable = false;
    containerButton->onClick.Add([this] { Collect(); }, this);
  }
}

void ShowRewardPopup::OnShow() {
  orvix::BasePopup::OnShow();
  if (sequence) sequence.Pause();
  // Without a reward the icon and text stay as they were; Reveal still runs, so the popup can be
  // closed.
  if (!rewarDetail || rewarDetail->Rewards().empty()) return;
  // Only the first reward is displayed, while Collect hands the whole detail to the consumer.
  const orvix::RewardObject& first = rewarDetail->Rewards().front();
  if (rewardIcon) rewardIcon->SetSprite(first.Icon().name);
  if (rewardText) rewardText->SetText("x" + first.AmountString());
}

void ShowRewardPopup::OnShowDone() { Reveal(); }

engine::Routine ShowRewardPopup::Reveal() {
  if (rewardIcon) rewardIcon->Owner().SetActive(true);
  const std::string trigger = TriggerName(chestRewardType);
  if (rewardcAnimator && !trigger.empty()) rewardcAnimator->SetTrigger(trigger);
  SoundManager::Ins()->PlayOneShot(SFXDefine::kSparkleSound);
  // Waits and header tween run in real time, so the reveal goes on even while game time stands
  // still.
  co_await engine::RealSeconds(kHeaderWait);
  if (header) {
    engine::Sequence grow = engine::tween::NewSequence();
    // The header grows from 0 past its size to 1.1 in 0.2 s and settles at 1 in another 0.1 s.
    grow.Append(engine::tween::Scale(header, 1.1f, 0.2f)).Append(engine::tween::Scale(header, 1.f, 0.1f));
    grow.InRealTime().SetTarget(*this);
    co_await engine::Until([grow] { return !grow.IsPlaying(); });
  }
  co_await engine::RealSeconds(kHintDelay);
  if (button) button->SetLocalScale(glm::vec3(1));
  // With a header this comes about 2 s after the popup is shown: 1 s, 0.3 s of growing and 0.7 s.
  if (containerButton) containerButton->interactable = true;
  RunButtonHighlight(*this,
                     engine::Handle<engine::Animator>(button ? button->GetComponent<engine::Animator>() : nullptr));
}

void ShowRewardPopup::Collect() {
  // One grant a popup, however often the cover is tapped while it closes.
  if (granted_) return;
  granted_ = true;
  Hide();
  if (rewarDetail) orvix::RewardConsumer::ConsumeReward(*rewarDetail, 1);
}

void ShowRewardPopup::OnHide() {
  orvix::BasePopup::OnHide();
  if (sequence) sequence.Play();
  if (Current().Get() == this) Current() = {};
}

void ShowRewardPopup::OnDestroy() {
  if (Current().Get() == this) Current() = {};
}

}  // namespace game
