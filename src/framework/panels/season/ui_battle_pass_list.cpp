/*
 * Fills the recycled slots of the pass list and keeps each slot's size in step with its content.
 * BindItem chooses by index between a level and the final reward, the slot swaps its content and
 * may note a new size, and MarkForRebuild applies that size last. Since slots are reused, each
 * bind has to undo what the previous one left there. Levels and the final reward are read from
 * ArenaAsset at each use, while pass notifications only reset the item count.
 */
#include "framework/panels/season/ui_battle_pass_list.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/data/features/arena_asset.h"
#include "framework/player/arena/user_arena.h"

namespace orvix {
// Keyed by level number rather than by slot, so the record outlives the slots that scroll in and
// out.
std::map<int, bool>& BattlePassViewHolder::Animateds() {
  static engine::ProcessState<std::map<int, bool>> animateds;
  return animateds.Get();
}

void BattlePassViewHolder::CollectViews() {
  engine::SceneObject* root = object.Get();
  // A slot already holding its row returns here, so both setters can call this on every bind
  // without making a second copy.
  if (uiBattlePassLevel || !root || !list->battlePassLevel) return;
  engine::SceneObject& row = engine::scene::Clone(list->battlePassLevel->Owner(), root);
  uiBattlePassLevel = row.GetComponent<UIBattlePassLevel>();
}

void BattlePassViewHolder::SetData(const std::shared_ptr<BattlePassLevel>& record) {
  CollectViews();
  UIBattlePassLevel* row = uiBattlePassLevel.Get();
  if (!row || !record) return;
  row->Owner().SetActive(true);
  row->SetData(record);
  // The slot last stood for the final reward: drop that cell and ask for the row's size again, or
  // the slot would keep the final cell's size.
  if (finalReward) {
    finalReward->Owner().Destroy();
    finalReward = {};
    RequestSize(row->Owner());
  }
  // The animation plays on the first bind of a level only: level 7 plays once, and scrolling it
  // away and back stops here.
  if (Animateds().contains(record->level)) return;
  Animateds()[record->level] = true;
  row->PlayShowAnimation();
}

void BattlePassViewHolder::SetFinalReward(const std::shared_ptr<RewardDetail>& reward) {
  CollectViews();
  // The row is hidden, not destroyed, so SetData can switch it on again when the slot returns to a
  // level.
  if (uiBattlePassLevel) uiBattlePassLevel->Owner().SetActive(false);
  engine::SceneObject* root = object.Get();
  if (finalReward || !root || !list->finalReward) return;
  engine::SceneObject& cell = engine::scene::Clone(list->finalReward->Owner(), root);
  // Start switches the source cell off, so the copy is switched on explicitly.
  cell.SetActive(true);
  if (auto* rect = cell.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  finalReward = cell.GetComponent<UIBattlePassFinalReward>();
  if (finalReward) finalReward->SetReward(reward);
  RequestSize(cell);
}

void BattlePassViewHolder::RequestSize(engine::SceneObject& shown) {
  if (auto* shownRect = shown.GetComponent<engine::RectTransform>()) {
    requestUpdateSize = true;
    sizeDelta = shownRect->SizeDelta();
  }
}

void BattlePassViewHolder::MarkForRebuild() {
  // The flag is set only when the kind of content changes, so ordinary rebinds from level to level
  // leave the slot's size alone.
  if (!requestUpdateSize) return;
  requestUpdateSize = false;
  // Along the list only: across it the list stretches its slots.
  const int axis = list->vertical ? 1 : 0;
  if (engine::RectTransform* root = rect.Get()) root->SetSizeWithCurrentAnchors(axis, sizeDelta[axis]);
}

void UIBattlePassList::Reflect(engine::TypeInfo<UIBattlePassList>& type) {
  type.Base<engine::RecyclingList>()
      .Field("battlePassLevel", &UIBattlePassList::battlePassLevel)
      .Field("finalReward", &UIBattlePassList::finalReward)
      .Method("FocusCurrent", &UIBattlePassList::FocusCurrent);
}

const BattlePassLevels& UIBattlePassList::Levels() const {
  static const BattlePassLevels kNone;
  ArenaAsset* asset = ArenaAsset::Ins();
  return asset ? asset->levels : kNone;
}

void UIBattlePassList::Start() {
  RecyclingList::Start();
  if (engine::SceneObject* holder = templateHolder.Get(); holder && holder->ChildCount() > 0) {
    holder->Child(0).SetActive(false);
  }
  if (finalReward) finalReward->Owner().SetActive(false);
  // The list asks for sizes by index, so rows and the final cell can differ in height; it is set
  // before the first focus below.
  sizeOf = [this](int index) { return RowSize(index); };
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) {
    arena_ = arena;
    arena->Subscribe(*this, {});
  }
  FocusCurrent(0);
  initialised_ = true;
}

void UIBattlePassList::OnEnable() {
  // The first enabling can come before Start has set up sizes and subscription; Start then does
  // the focusing itself.
  if (initialised_) FocusCurrent(0);
}

void UIBattlePassList::OnDestroy() {
  if (std::shared_ptr<UserArena> arena = arena_.lock()) arena->Unsubscribe(*this);
}

void UIBattlePassList::OnNotify(IObservable&, std::span<const std::string>) {
  // One item more than the levels, for the final reward: 30 levels give 31 items, and index 30 is
  // the final cell.
  SetItemCount(static_cast<int>(Levels().size()) + 1);
}

void UIBattlePassList::FocusCurrent(float duration) {
  ScrollToIndex(PassFocusIndex(static_cast<int>(Levels().size())), duration, 0.5f, 0);
}

float UIBattlePassList::RowSize(int index) const {
  return index < static_cast<int>(Levels().size()) ? PassCellHeight(battlePassLevel.Get())
                                                   : PassCellHeight(finalReward.Get());
}

std::unique_ptr<engine::ListItem> UIBattlePassList::CreateItem(int) {
  return std::make_unique<BattlePassViewHolder>(*this);
}

void UIBattlePassList::BindItem(engine::ListItem& item) {
  auto& holder = static_cast<BattlePassViewHolder&>(item);
  const BattlePassLevels& levels = Levels();
  // The same boundary as in RowSize; the two must agree, or a slot would be measured as one kind
  // and filled as the other.
  if (item.index < static_cast<int>(levels.size())) {
    holder.SetData(levels[static_cast<std::size_t>(item.index)]);
  } else if (ArenaAsset* asset = ArenaAsset::Ins(); asset && asset->finalLevel) {
    holder.SetFinalReward(asset->finalLevel->reward);
  }
  holder.MarkForRebuild();
}

}  // namespace orvix
