/*
 * Turns the state of one quest row into the look of a day: claimable, claimed or still to come.
 * Enabling the slot listens for the row's claim and paints once through UpdateUI, which picks the
 * frame and then either hides the day behind its chest or fills in the rewards. A claim does not
 * repaint the slot: it lets the gains be collected and closes the popups.
 */
#include "game/meta/login/ui_daily_login_slot.h"

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/panels/collect/collecting_manager.h"

namespace game {
namespace {

// One of a kind shows its name, more show their count.
std::string Quantity(const orvix::RewardObject& reward) {
  const int amount = reward.Amount();
  // An amount of 5 gives "x5" and 0 gives "x0"; just an amount of 1 falls through to the name.
  if (amount != 1) return "x" + std::to_string(amount);
  std::string name = reward.DisplayName();
  return name.starts_with(orvix::StringExt::kTermPrefix) ? orvix::StringExt::ToLocalized(name, false) : name;
}

}  // namespace

void UIDailyLoginSlot::Reflect(engine::TypeInfo<UIDailyLoginSlot>& type) {
  type.Base<engine::Component>()
      .Field("uiQuest", &UIDailyLoginSlot::uiQuest)
      .Field("slotFrame", &UIDailyLoginSlot::slotFrame)
      .Field("icons", &UIDailyLoginSlot::icons)
      .Field("animatorReward", &UIDailyLoginSlot::animatorReward)
      .Field("listQty", &UIDailyLoginSlot::listQty)
      .Field("canClaimSpr", &UIDailyLoginSlot::canClaimSpr)
      .Field("claimedSpr", &UIDailyLoginSlot::claimedSpr)
      .Field("nextClaimSpr", &UIDailyLoginSlot::nextClaimSpr)
      .Field("hide", &UIDailyLoginSlot::hide)
      .Field("imgChest", &UIDailyLoginSlot::imgChest)
      .Field("chestAnimator", &UIDailyLoginSlot::chestAnimator);
}

void UIDailyLoginSlot::OnEnable() {
  if (!uiQuest) return;
  // Added with this as owner, so that OnDisable can take it off again and a slot enabled twice
  // does not answer one claim twice.
  uiQuest->onQuestClaimed.Add([this](orvix::UIQuest& row) { OnClaim(row); }, this);
  UpdateUI();
}

void UIDailyLoginSlot::OnDisable() {
  if (uiQuest) uiQuest->onQuestClaimed.RemoveOwner(this);
}

void UIDailyLoginSlot::UpdateUI() {
  std::shared_ptr<orvix::Quest> quest = uiQuest ? uiQuest->GetQuest() : nullptr;
  if (!quest) return;
  // The quest's own test says nothing of the claim.
  const bool canClaim = quest->CanClaim() && !quest->Claimed();
  if (chestAnimator) chestAnimator->SetEnabled(canClaim);
  // A claimed day gets the coming frame here for a moment; the claimed branch at the end replaces
  // it.
  if (slotFrame) slotFrame->SetSprite(canClaim ? canClaimSpr.name : nextClaimSpr.name);
  const bool comingDay = !quest->Claimed() && !canClaim;
  if (imgChest) imgChest->Owner().SetActive(hide && comingDay);
  if (hide && comingDay) {
    for (const engine::Handle<engine::Animator>& animator : animatorReward) {
      if (animator) animator->Owner().SetActive(false);
    }
    // Icons and amounts are left unfilled, as the chest stands in their place.
    return;
  }
  ShowRewards(canClaim);
  if (quest->Claimed()) {
    if (slotFrame) slotFrame->SetSprite(claimedSpr.name);
    SetRewardAnimators(false);
  }
}

void UIDailyLoginSlot::ShowRewards(bool canClaim) {
  std::shared_ptr<orvix::RewardDetail> reward = uiQuest->GetQuest()->Reward();
  if (!reward) return;
  const std::vector<orvix::RewardObject>& rewards = reward->Rewards();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Icons, amounts and animators are matched to the rewards by index, and each list may be
    // shorter than the rewards. With three rewards, two icons and three texts, the third reward
    // shows its amount without an icon.
    if (i < icons.size() && icons[i]) icons[i]->SetSprite(rewards[i].Icon().name);
    if (i < listQty.size() && listQty[i]) listQty[i]->SetText(Quantity(rewards[i]));
    if (canClaim && i < animatorReward.size() && animatorReward[i]) animatorReward[i]->SetEnabled(true);
  }
}

void UIDailyLoginSlot::SetRewardAnimators(bool on) {
  for (const engine::Handle<engine::Animator>& animator : animatorReward) {
    if (animator) animator->SetEnabled(on);
  }
}

void UIDailyLoginSlot::OnClaim(orvix::UIQuest&) {
  // Allowed before the popups close, so that nothing holds the gains back once the screen below is
  // free.
  if (orvix::CollectingManager* collect = orvix::CollectingManager::Ins()) collect->SetAllowCollect(true);
  engine::Popups::HideAll(true);
}

}  // namespace game
