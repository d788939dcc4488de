/*
 * Fills a recycling list with a row for each season-pass level plus a final row. Start gives the
 * list its template and size callbacks and subscribes to the pass; each notice reloads the levels,
 * sets the row count and scrolls to the player's place. Rows are bound through BindItem, which
 * hands the level to the cell and animates it on first sight. Row kinds and sizes are worked out
 * from `levels`, so it has to change before the count does.
 */
#include "framework/ui/season/ui_battle_pass_scroller.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/data/features/arena_asset.h"
#include "framework/player/arena/user_arena.h"

namespace orvix {
void UIBattlePassScroller::Reflect(engine::TypeInfo<UIBattlePassScroller>& type) {
  type.Base<engine::RecyclingList>()
      .Field("template", &UIBattlePassScroller::template_)
      .Field("finalCell", &UIBattlePassScroller::finalCell);
}

void UIBattlePassScroller::Start() {
  RecyclingList::Start();
  if (template_ && finalCell && template_->Owner().Parent() == finalCell->Owner().Parent()) {
    templateHolder = template_->Owner().Parent();
  } else {
    engine::LogError("The season-pass list {} needs its two cells under one holder", Owner().Path());
  }
  // Both callbacks are set before subscribing, so a notice from the pass finds the list able to
  // choose and measure rows.
  templateOf = [this](int index) { return KindOf(index); };
  sizeOf = [this](int index) { return CellSize(index); };
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) {
    arena_ = arena;
    arena->Subscribe(*this, {});
  }
}

void UIBattlePassScroller::OnDestroy() {
  if (std::shared_ptr<UserArena> arena = arena_.lock()) arena->Unsubscribe(*this);
}

// Names a row's template by its sibling index. With 50 levels, rows 0 to 49 give the level cell's
// index and row 50 the final cell's; a missing cell gives 0.
int UIBattlePassScroller::KindOf(int index) const {
  const engine::Component* cell = index < static_cast<int>(levels.size())
                                      ? static_cast<const engine::Component*>(template_.Get())
                                      : static_cast<const engine::Component*>(finalCell.Get());
  return cell ? cell->Owner().SiblingIndex() : 0;
}

float UIBattlePassScroller::CellSize(int index) const {
  if (index < static_cast<int>(levels.size())) return PassCellHeight(template_.Get());
  return PassCellHeight(finalCell.Get());
}

void UIBattlePassScroller::OnNotify(IObservable&, std::span<const std::string>) {
  ArenaAsset* asset = ArenaAsset::Ins();
  // Without an asset there are no levels, and CellCount() still gives 1 for the final row.
  levels = asset ? asset->levels : BattlePassLevels();
  StopMovement();
  SetItemCount(CellCount());
  // The player's level with its top at the middle of the view.
  ScrollToIndex(PassFocusIndex(static_cast<int>(levels.size())), 0, 0.5f, 0);
}

void UIBattlePassScroller::BindItem(engine::ListItem& item) {
  engine::SceneObject* object = item.object.Get();
  if (!object) return;
  object->SetActive(true);
  if (item.index < static_cast<int>(levels.size())) {
    if (UIBattlePassCell* cell = object->GetComponent<UIBattlePassCell>()) {
      ShowCell(*cell, levels[static_cast<std::size_t>(item.index)]);
    }
    return;
  }
  ArenaAsset* asset = ArenaAsset::Ins();
  if (UIBattlePassFinalCell* cell = object->GetComponent<UIBattlePassFinalCell>(); cell && asset) {
    ShowCell(*cell, asset->finalLevel);
  }
}

void UIBattlePassScroller::ShowCell(IBattlePassCell& cell, const std::shared_ptr<BattlePassLevel>& level) {
  // The cell keeps the level it shows.
  cell.SetData(level);
  // A cell is bound as it comes into view; each level animates the first time only.
  if (!level || animateds.contains(level->level)) return;
  // Keyed by level number, not by row: level 12 scrolled away and back gets its data again but no
  // second animation. The final level shares this map, so it needs a number of its own to animate.
  animateds[level->level] = true;
  cell.PlayShowAnimation();
}

}  // namespace orvix
