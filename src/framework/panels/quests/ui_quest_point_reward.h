#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/tween/tween_animation.h"
#include "framework/data/quests/quest_group_detail.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One step of a quest group's points track: locked until the points reach it, then claimable, then claimed. The
// button runs the owner's check; the claim itself is ClaimReward, called by that check or bound in the scene.
class UIQuestPointReward : public BaseUIData<std::shared_ptr<PointReward>> {
 public:
  static void Reflect(engine::TypeInfo<UIQuestPointReward>& type);

  void OnCreate() override;
  void SetData(std::shared_ptr<PointReward> reward) override;

  void OnClick();
  void ClaimReward();

  void SetUnlocked(bool value);
  void SetCanClaim(bool value);
  const std::shared_ptr<PointReward>& Reward() const { return reward_; }
  // The tween animation on the button, looked up once.
  engine::TweenAnimation* BtnAnim();

  engine::Handle<engine::Text> pointText;
  engine::Handle<engine::SceneObject> lockNode;
  engine::Handle<engine::SceneObject> canClaimNode;
  engine::Handle<engine::SceneObject> claimedNode;
  engine::Handle<engine::Button> button;
  // Hidden once the step is claimed.
  engine::Handle<engine::SceneObject> notifyObj;
  std::function<void(UIQuestPointReward&)> onClaimed;
  std::function<void()> OnCheckClaimRewardHandle;
  std::function<void()> OnClaimRewardHandle;

 private:
  bool Claimable() const { return unlocked_ && canClaimed_; }
  void ShowState();
  void FadeButtonFace();

  std::shared_ptr<PointReward> reward_;
  bool unlocked_ = false;
  bool canClaimed_ = false;
  engine::Handle<engine::TweenAnimation> btnAnim_;
  bool animLooked_ = false;
};

}  // namespace orvix
