/*
 * Queues unlock animations for features just reached and shows a marker while that queue holds
 * entries. CheckFeatureUnlock scans the buttons registered with FeatureUnlockAnimation, fills
 * animButtonSequences, then has each live marker reread the queue through CheckNoti. Markers
 * enlist themselves in a shared list from OnCreate until OnDestroy.
 */
#include "game/screens/home/ui_feature_unlock_noti.h"

#include <algorithm>
#include <vector>

#include "engine/core/process_reset.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/level/collect/feature_unlock_animation.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/screens/home/ui_base_feature_button.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr float kPopInSeconds = 0.5f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.5f;

std::vector<engine::Handle<UIFeatureUnlockNoti>>& Markers() {
  static engine::ProcessState<std::vector<engine::Handle<UIFeatureUnlockNoti>>> markers;
  return markers.Get();
}

}  // namespace

void UIFeatureUnlockNoti::Reflect(engine::TypeInfo<UIFeatureUnlockNoti>& type) {
  type.Base<engine::Component>()
      .Field("notiNode", &UIFeatureUnlockNoti::notiNode)
      .Method("CheckNoti", &UIFeatureUnlockNoti::CheckNoti);
}

void UIFeatureUnlockNoti::CheckFeatureUnlock() {
  if (DailyPuzzleDefine::DPMode()) return;
  FeatureUnlockAnimation* queue = FeatureUnlockAnimation::Ins();
  if (!queue) return;
  const int progress = UserProperty::ProgressLevel().AsInt();
  for (const engine::Handle<UIBaseFeatureButton>& button : queue->uiBaseFeatureButtons) {
    // Equality, not "at least": a feature of level 11 is queued at progress 11 but not at 12, so
    // features opened earlier are not announced again.
    if (!button || button->levelUnlock != progress) continue;
    // Makes the button's next UpdateUI hide it although its level is reached.
    button->isPlayAnimation = true;
    // A second check for the same level queues nothing twice.
    if (std::ranges::find(queue->animButtonSequences, button) == queue->animButtonSequences.end()) {
      queue->animButtonSequences.push_back(button);
    }
  }
  std::erase_if(Markers(), [](const auto& marker) { return !marker; });
  // Loops over a copy, so a marker created or destroyed during CheckNoti cannot invalidate the
  // iteration.
  for (const engine::Handle<UIFeatureUnlockNoti>& marker : std::vector(Markers())) {
    if (marker) marker->CheckNoti();
  }
}

void UIFeatureUnlockNoti::OnCreate() { Markers().emplace_back(*this); }

void UIFeatureUnlockNoti::OnEnable() {
  // Starts hidden; the node appears only once CheckNoti finds a queued animation.
  if (notiNode) notiNode->SetActive(false);
}

void UIFeatureUnlockNoti::OnDestroy() {
  std::erase_if(Markers(), [this](const auto& marker) { return !marker || marker.Get() == this; });
}

void UIFeatureUnlockNoti::CheckNoti() {
  if (!notiNode) return;
  FeatureUnlockAnimation* queue = FeatureUnlockAnimation::Ins();
  // Stops the tweens of an earlier check first, since the bounce has no end of its own and would
  // otherwise run on beside the new one.
  engine::tween::Kill(*notiNode);
  if (!queue || queue->animButtonSequences.empty()) {
    notiNode->SetActive(false);
    return;
  }
  notiNode->SetLocalScale(glm::vec3(0));
  notiNode->SetActive(true);
  engine::Handle<engine::SceneObject> node(*notiNode);
  // The bounce starts only after the pop-in, so the two do not fight over the scale.
  engine::tween::Scale(node, 1.f, kPopInSeconds).OnComplete([node] {
    if (!node) return;
    // Swings between 1 and 1.2, half a second each way, until killed.
    engine::tween::Scale(node, kBounceScale, kBounceSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
  });
}

}  // namespace game
