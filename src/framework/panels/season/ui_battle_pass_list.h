#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/canvas/recycling_list.h"
#include "engine/core/reflection.h"
#include "framework/data/features/arena_records.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/season/ui_battle_pass_level.h"
#include "framework/ui/season/ui_battle_pass_final_cell.h"

namespace orvix {

class UIBattlePassList;
class UserArena;

// One visible slot of the season-pass panel's list. It holds a level row made once from the list's row, and, while
// it stands for the final reward, a final-reward cell made for it; it takes the size of what it shows.
struct BattlePassViewHolder : public engine::ListItem {
  explicit BattlePassViewHolder(UIBattlePassList& owner) : list(&owner) {}

  // Makes the level row under the slot, once.
  void CollectViews();
  void SetData(const std::shared_ptr<BattlePassLevel>& record);
  void SetFinalReward(const std::shared_ptr<RewardDetail>& reward);
  // Applies a requested size to the slot.
  void MarkForRebuild();

  // The levels whose show animation has played, for the whole process and every slot.
  static std::map<int, bool>& Animateds();

  UIBattlePassList* list;
  engine::Handle<UIBattlePassLevel> uiBattlePassLevel;
  engine::Handle<UIBattlePassFinalReward> finalReward;
  bool requestUpdateSize = false;
  glm::vec2 sizeDelta{0, 0};

 private:
  void RequestSize(engine::SceneObject& shown);
};

// The season-pass panel's list: a row for each level, then the final reward, opened on the player's level and
// focused on it again whenever it is shown. `battlePassLevel` is the row and `finalReward` the final cell, both
// copied into the list's own item slots.
class UIBattlePassList : public engine::RecyclingList, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassList>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  // Scrolls over that many seconds to the player's level, its top at the middle of the view.
  void FocusCurrent(float duration);
  const BattlePassLevels& Levels() const;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  engine::Handle<UIBattlePassLevel> battlePassLevel;
  engine::Handle<UIBattlePassFinalReward> finalReward;

 protected:
  std::unique_ptr<engine::ListItem> CreateItem(int templateIndex) override;
  void BindItem(engine::ListItem& item) override;

 private:
  float RowSize(int index) const;

  std::weak_ptr<UserArena> arena_;
  bool initialised_ = false;
};

}  // namespace orvix
