#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/ui/popups/base_popup.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

// Shows one reward with its own reveal and grants it when tapped. One lives at a time: a second show while it is
// open hands it the new reward instead.
class ShowRewardPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "ShowReward";

  static void Reflect(engine::TypeInfo<ShowRewardPopup>& type);

  static ShowRewardPopup* Show(std::shared_ptr<orvix::RewardDetail> rewarDetail, ShowRewardTrigger trigger,
                               engine::Sequence sequence);
  static ShowRewardPopup* Ins();
  // The animator trigger of a reveal; empty for a value outside the list.
  static const char* TriggerName(ShowRewardTrigger trigger);

  void OnCreate() override;
  void OnShow() override;
  void OnShowDone() override;
  void OnHide() override;
  void OnDestroy() override;

  void Collect();
  bool Granted() const { return granted_; }

  engine::Handle<engine::Image> rewardIcon;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Animator> rewardcAnimator;
  engine::Handle<engine::Button> containerButton;
  engine::Handle<engine::SceneObject> button;
  engine::Handle<engine::SceneObject> header;
  std::shared_ptr<orvix::RewardDetail> rewarDetail;
  engine::Sequence sequence;
  ShowRewardTrigger chestRewardType = ShowRewardTrigger::fortune1;

 private:
  engine::Routine Reveal();

  bool granted_ = false;
};

}  // namespace game
