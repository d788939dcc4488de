/*
 * Fills the rewards page once in Start and then answers its buttons. Start hands the bundles to
 * their widgets, puts the three nodes into fixed states, and connects the claimable node's click
 * to ClaimNode. Both grants go through RewardConsumer, and what it returns is passed to ShowGrant
 * for the consumed list.
 */
#include "app/gallery/gallery_rewards.h"

#include <cstddef>

#include "engine/scene/scene_object.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/rewards/reward_consumer.h"

namespace app {

void GalleryRewards::Reflect(engine::TypeInfo<GalleryRewards>& type) {
  type.Field("bundle", &GalleryRewards::bundle)
      .Field("nodeBundle", &GalleryRewards::nodeBundle)
      .Field("rewardPanel", &GalleryRewards::rewardPanel)
      .Field("consumedPanel", &GalleryRewards::consumedPanel)
      .Field("lockedNode", &GalleryRewards::lockedNode)
      .Field("claimableNode", &GalleryRewards::claimableNode)
      .Field("claimedNode", &GalleryRewards::claimedNode)
      .Field("parts", &GalleryRewards::parts)
      .Method("ShowPart", &GalleryRewards::ShowPart)
      .Method("GrantBundle", &GalleryRewards::GrantBundle)
      .Method("AddCoins", &GalleryRewards::AddCoins)
      .Method("ClaimNode", &GalleryRewards::ClaimNode);
}

void GalleryRewards::Start() {
  if (rewardPanel) rewardPanel->SetData(bundle);
  // One nodeBundle object is given to all three nodes, so they differ by their state alone.
  for (orvix::UIBaseRewardNode* node : {lockedNode.Get(), claimableNode.Get(), claimedNode.Get()}) {
    if (node) node->SetReward(nodeBundle);
  }
  // The flags are unlocked, can claim and claimed, in that order.
  SetState(lockedNode.Get(), false, false, false);
  SetState(claimableNode.Get(), true, true, false);
  SetState(claimedNode.Get(), true, false, true);
  // The subscription is made once, here in Start, with this as its owner; a second one would grant
  // the bundle twice for one click.
  if (claimableNode) claimableNode->onClaimClicked.Add([this] { ClaimNode(); }, this);
  ShowPart(0);
}

void GalleryRewards::ShowPart(int index) {
  // Parts are matched by position, so the order of the list decides what each button's index
  // shows; an index past the end hides them all.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i]) parts[i]->SetActive(static_cast<int>(i) == index);
  }
}

// The bundle is dereferenced unchecked, so it must not be null; the field starts out with a new
// reward detail.
void GalleryRewards::GrantBundle() { ShowGrant(orvix::RewardConsumer::ConsumeReward(*bundle, 1)); }

void GalleryRewards::AddCoins(int amount) {
  if (std::shared_ptr<orvix::Currency> coins = orvix::UserCurrency::Get("Coin")) {
    coins->AddValue(amount, true, orvix::UnitApplyType::Single);
  }
}

void GalleryRewards::ClaimNode() {
  ShowGrant(orvix::RewardConsumer::ConsumeReward(*nodeBundle, 1));
  // Moves the node from claimable to claimed by the same three flags that Start gives the claimed
  // node.
  SetState(claimableNode.Get(), true, false, true);
}

void GalleryRewards::ShowGrant(orvix::ConsumedRewards* result) {
  // Without a result the panel keeps what it showed before.
  if (result && consumedPanel) consumedPanel->SetData(*result);
}

void GalleryRewards::SetState(orvix::UIBaseRewardNode* node, bool unlocked, bool canClaim, bool claimed) {
  if (!node) return;
  node->SetUnlocked(unlocked);
  node->SetCanClaim(canClaim);
  node->SetClaimed(claimed);
}

void RegisterGalleryRewardsTypes() { engine::types::Register<GalleryRewards>("GalleryRewards"); }

}  // namespace app
