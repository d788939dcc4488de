#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/canvas/recycling_list.h"
#include "engine/core/reflection.h"
#include "framework/data/features/arena_records.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/season/ui_battle_pass_cell.h"
#include "framework/ui/season/ui_battle_pass_final_cell.h"

namespace orvix {

class UserArena;

// The season pass as a recycling list: a cell for each level, then the final cell, opened on the player's level.
// Each level plays its cell's show animation the first time it scrolls into view, once for the life of the list.
// `template` and `finalCell` are the two cells to copy, children of one holder (usually inactive).
class UIBattlePassScroller : public engine::RecyclingList, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassScroller>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  int CellCount() const { return static_cast<int>(levels.size()) + 1; }
  float CellSize(int index) const;
  bool Animated(int level) const { return animateds.contains(level); }

  void Start() override;
  void OnDestroy() override;

  engine::Handle<UIBattlePassCell> template_;
  engine::Handle<UIBattlePassFinalCell> finalCell;
  BattlePassLevels levels;
  std::map<int, bool> animateds;

 protected:
  void BindItem(engine::ListItem& item) override;

 private:
  int KindOf(int index) const;
  void ShowCell(IBattlePassCell& cell, const std::shared_ptr<BattlePassLevel>& level);

  std::weak_ptr<UserArena> arena_;
};

}  // namespace orvix
