/*
 * Lights up the final season-pass reward while it can be claimed, both as a reward node that
 * claims it and as the last cell of a list. Each widget starts its watch when enabled and stops it
 * when disabled. The watch calls the widget's handler at once and again on later profile notices,
 * and the handler leads to Refresh, which asks the pass afresh instead of reading the notice.
 * Claiming and refilling a list call Refresh themselves.
 */
#include "framework/ui/season/ui_battle_pass_final_cell.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/data/features/arena_asset.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void FinalRewardWatch::Start(const BaseUserData::Handler& handler) {
  std::shared_ptr<UserData> profile = UserData::Ins();
  ArenaAsset* asset = ArenaAsset::Ins();
  // With no profile or asset the watch stays idle: the handler is not called, and the matching
  // Stop finds nothing to undo.
  if (!profile || !asset) return;
  profile_ = profile;
  handler_ = handler;
  // The scope names are kept because Stop has to unsubscribe under the same strings, whatever stat
  // the asset names by then.
  scopes_ = {"Battle Pass", std::to_string(asset->requireStatId)};
  for (const std::string& scope : scopes_) profile->Subscribe(scope, handler, false);
  handler(*profile);
}

void FinalRewardWatch::Stop() {
  // The profile may be gone before the widget. If it lives, the unsubscribe goes to the one
  // subscribed to, even if UserData::Ins() now returns another.
  std::shared_ptr<UserData> profile = profile_.lock();
  if (profile && handler_) {
    for (const std::string& scope : scopes_) profile->Unsubscribe(scope, *handler_);
  }
  profile_.reset();
  handler_.reset();
}

bool FinalRewardWatch::CanClaim() {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  return arena && arena->CanClaimFinalReward();
}

void UIBattlePassFinalReward::Reflect(engine::TypeInfo<UIBattlePassFinalReward>& type) {
  type.Base<UIBattlePassReward>().Field("highlightNode", &UIBattlePassFinalReward::highlightNode);
}

void UIBattlePassFinalReward::OnEnable() {
  watch_.Start(BaseUserData::Handler::Bind(*this, &UIBattlePassFinalReward::OnNotify));
}

void UIBattlePassFinalReward::OnDisable() { watch_.Stop(); }

void UIBattlePassFinalReward::OnNotify(BaseUserData&) { Refresh(); }

void UIBattlePassFinalReward::Refresh() {
  canClaimed_ = FinalRewardWatch::CanClaim();
  if (highlightNode) highlightNode->SetActive(canClaimed_);
  // The final reward is paid again each time the pass comes back to it, so it is never shown as claimed.
  SetUnlocked(canClaimed_);
  SetCanClaim(canClaimed_);
  SetClaimed(false);
}

void UIBattlePassFinalReward::OnClaimClicked() {
  UIBattlePassReward::OnClaimClicked();
  // With no pass to claim from, the Refresh below finds nothing claimable and locks the node.
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) arena->ClaimFinalReward();
  // The claim moves the pass, not the points' stat, so the profile says nothing of it.
  Refresh();
}

engine::RectTransform* UIBattlePassFinalReward::GetRectTransform() {
  if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
  return rect_.Get();
}

void UIBattlePassFinalCell::Reflect(engine::TypeInfo<UIBattlePassFinalCell>& type) {
  type.Base<engine::Component>()
      .Field("reward", &UIBattlePassFinalCell::reward)
      .Field("highlightNode", &UIBattlePassFinalCell::highlightNode)
      .Field("showAnimations", &UIBattlePassFinalCell::showAnimations)
      .Method("PlayShowAnimation", &UIBattlePassFinalCell::PlayShowAnimation);
}

void UIBattlePassFinalCell::OnEnable() {
  watch_.Start(BaseUserData::Handler::Bind(*this, &UIBattlePassFinalCell::OnNotify));
}

void UIBattlePassFinalCell::OnDisable() { watch_.Stop(); }

void UIBattlePassFinalCell::OnNotify(BaseUserData&) { Refresh(); }

void UIBattlePassFinalCell::Refresh() {
  canClaimed_ = FinalRewardWatch::CanClaim();
  if (highlightNode) highlightNode->SetActive(canClaimed_);
}

void UIBattlePassFinalCell::SetData(std::shared_ptr<BattlePassLevel> level) {
  level_ = std::move(level);
  // The level is already stored at this point, but without a reward node the highlight is not
  // refreshed.
  if (!reward) {
    engine::LogError("The final season-pass cell {} has no reward node", Owner().Path());
    return;
  }
  // A null level is accepted and hands the node a null reward.
  reward->SetReward(level_ ? level_->reward : nullptr);
  // A list fills its cells again after each change of the pass, also after the final claim, which the profile
  // does not announce.
  Refresh();
}

void UIBattlePassFinalCell::PlayShowAnimation() { PlayShowAnimations(showAnimations); }

engine::RectTransform* UIBattlePassFinalCell::Rect() {
  if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
  return rect_.Get();
}

}  // namespace orvix
