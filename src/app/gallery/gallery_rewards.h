#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/panels/rewards/ui_consumed_rewards.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace app {

// What the rewards page needs beyond its widgets: its parts shown one at a time, a bundle shown in a reward list
// and granted into the list of what a grant gave, three reward nodes in their locked, claimable and claimed states,
// and coins on demand so that the shop's prices turn payable.
class GalleryRewards : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryRewards>& type);

  void Start() override;

  // Shows one part of the page and hides the others.
  void ShowPart(int index);
  void GrantBundle();
  void AddCoins(int amount);
  // The claimable node's claim: grants its bundle and shows the node claimed.
  void ClaimNode();

  std::shared_ptr<orvix::RewardDetail> bundle = orvix::NewRewardDetail();
  // What each reward node holds.
  std::shared_ptr<orvix::RewardDetail> nodeBundle = orvix::NewRewardDetail();
  engine::Handle<orvix::UIRewardDetail> rewardPanel;
  engine::Handle<orvix::UIConsumedRewards> consumedPanel;
  engine::Handle<orvix::UIBaseRewardNode> lockedNode;
  engine::Handle<orvix::UIBaseRewardNode> claimableNode;
  engine::Handle<orvix::UIBaseRewardNode> claimedNode;
  std::vector<engine::Handle<engine::SceneObject>> parts;

 private:
  static void SetState(orvix::UIBaseRewardNode* node, bool unlocked, bool canClaim, bool claimed);
  void ShowGrant(orvix::ConsumedRewards* result);
};

void RegisterGalleryRewardsTypes();

}  // namespace app
