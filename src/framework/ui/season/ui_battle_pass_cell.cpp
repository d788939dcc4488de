/*
 * Draws one level of the season pass with its free and premium rewards, and holds helpers for the
 * pass as a whole. SetData stores the level and Show works out every picture from the player's
 * arena state. A tap on either reward comes back through its event to Claim, which claims and then
 * calls Show again. The row keeps no claim state of its own, so it has to be shown again to
 * reflect a change made elsewhere.
 */
#include "framework/ui/season/ui_battle_pass_cell.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/player/arena/user_arena.h"

namespace orvix {

void PlayShowAnimations(const std::vector<engine::Handle<engine::TweenAnimation>>& animations) {
  for (const engine::Handle<engine::TweenAnimation>& animation : animations) {
    if (animation) animation->Restart();
  }
}

int PassFocusIndex(int levelCount) {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  const int level = arena ? arena->Level() : 1;
  // Levels count from 1 and indices from 0: level 5 of 30 gives 4, and level 1, also used without
  // an arena, gives 0. The cap is levelCount itself, so level 40 of 30 gives 30, one past the last
  // level's index.
  return std::max(0, std::min(levelCount, level - 1));
}

float PassCellHeight(const engine::Component* cell) {
  const engine::RectTransform* rect = cell ? cell->Owner().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return 0;
  // Between anchors set apart the height also depends on the parent's, known only once laid out.
  return rect->AnchorMin().y == rect->AnchorMax().y ? rect->SizeDelta().y : rect->Size().y;
}

void UIBattlePassCell::Reflect(engine::TypeInfo<UIBattlePassCell>& type) {
  type.Base<engine::Component>()
      .Field("levelText", &UIBattlePassCell::levelText)
      .Field("reward", &UIBattlePassCell::reward)
      .Field("premiumReward", &UIBattlePassCell::premiumReward)
      .Field("unlockNode", &UIBattlePassCell::unlockNode)
      .Field("lastestUnlockNode", &UIBattlePassCell::lastestUnlockNode)
      .Field("showAnimations", &UIBattlePassCell::showAnimations)
      .Method("OnClaimedReward", &UIBattlePassCell::OnClaimedReward)
      .Method("OnClaimedPremiumReward", &UIBattlePassCell::OnClaimedPremiumReward)
      .Method("PlayShowAnimation", &UIBattlePassCell::PlayShowAnimation);
}

void UIBattlePassCell::Start() {
  // Through the virtual calls, so that a kind of row may claim its own way.
  if (reward) reward->onClaimClicked.Add([this] { OnClaimedReward(); }, this);
  if (premiumReward) premiumReward->onClaimClicked.Add([this] { OnClaimedPremiumReward(); }, this);
}

// The callbacks added in Start capture this row, so they are withdrawn before it goes, in case a
// reward node outlives it.
void UIBattlePassCell::OnDestroy() {
  if (reward) reward->onClaimClicked.RemoveOwner(static_cast<const engine::Object*>(this));
  if (premiumReward) premiumReward->onClaimClicked.RemoveOwner(static_cast<const engine::Object*>(this));
}

void UIBattlePassCell::SetData(std::shared_ptr<BattlePassLevel> level) {
  level_ = std::move(level);
  Show();
}

void UIBattlePassCell::Show() {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  if (!arena || !level_) return;
  const int playerLevel = arena->Level();
  const int level = level_->level;
  // A level counts as reached once the player is past it: at player level 5, rows 1 to 4 are
  // reached and row 4 alone gets the latest mark.
  const bool reached = level < playerLevel;
  if (levelText) levelText->SetText(std::to_string(level));
  if (unlockNode) unlockNode->SetActive(reached);
  if (lastestUnlockNode) lastestUnlockNode->SetActive(playerLevel - 1 == level);
  if (reward) ShowReward(*reward, false, reached);
  if (premiumReward) ShowReward(*premiumReward, true, reached && arena->PaidPremium());
}

// Relies on Show having checked the arena and level_, as both are used here without a test.
void UIBattlePassCell::ShowReward(UIBattlePassReward& node, bool premium, bool unlocked) {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  const bool canClaim = arena->CanClaimReward(level_->level, premium);
  node.SetReward(arena->GetReward(level_.get(), premium));
  node.SetUnlocked(unlocked);
  node.SetCanClaim(unlocked && canClaim);
  // A reward that is unlocked but can no longer be claimed is taken as claimed. A locked one is
  // neither claimable nor claimed, which is also how a premium reward looks on a reached level
  // until premium is paid.
  node.SetClaimed(unlocked && !canClaim);
}

void UIBattlePassCell::OnClaimedReward() { Claim(false); }

void UIBattlePassCell::OnClaimedPremiumReward() { Claim(true); }

void UIBattlePassCell::Claim(bool premium) {
  // A claim the pass does not list changes nothing there; the row is drawn again all the same.
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  if (arena && level_) arena->ClaimReward(level_->level, premium);
  Show();
}

void UIBattlePassCell::PlayShowAnimation() { PlayShowAnimations(showAnimations); }

engine::RectTransform* UIBattlePassCell::Rect() {
  // Looked up on first use and kept, so repeated calls do not search the components again.
  if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
  return rect_.Get();
}

}  // namespace orvix
