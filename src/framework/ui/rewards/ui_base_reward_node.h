#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/panels/rewards/ui_reward_detail.h"

namespace orvix {

// One claimable reward of a list of steps: the bundle's contents and three pictures, locked, claimable and
// claimed, with a claim button. It keeps no state: its owner sets all three flags on every refresh.
class UIBaseRewardNode : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBaseRewardNode>& type);

  void Start() override;

  // Needs `reward`.
  void SetReward(std::shared_ptr<RewardDetail> bundle);
  // Shows the locked picture while not unlocked.
  void SetUnlocked(bool unlocked);
  void SetCanClaim(bool canClaim);
  void SetClaimed(bool claimed);

  // A tap on the claim button; a subclass may claim here itself.
  virtual void OnClaimClicked();

  engine::Handle<UIRewardDetail> reward;
  engine::Handle<engine::SceneObject> claimNode;
  engine::Handle<engine::SceneObject> lockedNode;
  engine::Handle<engine::SceneObject> claimedNode;
  engine::Handle<engine::Button> claimButton;
  engine::WiredEvent<> onClaimClicked;
};

}  // namespace orvix
