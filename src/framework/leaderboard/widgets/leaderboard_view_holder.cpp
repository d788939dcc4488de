/*
 * Fills or blanks the row views of the board lists and keeps the rows behind them.
 */
#include "framework/leaderboard/widgets/leaderboard_view_holder.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace orvix {

void LeaderboardViewHolder::CollectViews() {
  engine::SceneObject* root = object.Get();
  if (collected_ || !root) return;
  // Set only once the object exists, so a call that comes too early leaves the lookup to a later
  // one.
  collected_ = true;
  UI = root->GetComponent<UILeaderboardRecord>();
  opacityGroup = root->GetComponent<engine::CanvasGroup>();
}

void LeaderboardViewHolder::SetData(std::shared_ptr<LeaderboardScore> score) {
  CollectViews();
  // A recycled view may have been blanked for another row, so it is made opaque again.
  if (engine::CanvasGroup* group = opacityGroup.Get()) group->alpha = 1;
  if (UILeaderboardRecord* row = UI.Get()) row->SetData(std::move(score));
}

void LeaderboardViewHolder::SetEmpty() {
  CollectViews();
  if (engine::CanvasGroup* group = opacityGroup.Get()) {
    group->alpha = 0;
    return;
  }
  engine::LogError("{}: the row has no opacity group (CanvasGroup); add one to the row template for empty rows to work",
                   object ? object->Path() : std::string("a board row"));
}

void LeaderboardRows::ResetItems(ScoreList rows) {
  rows_ = std::move(rows);
  // The count follows the rows, so that a binding it leads to finds them in place.
  list_->SetItemCount(Count());
}

void LeaderboardRows::InsertItemsAtEnd(const ScoreList& rows) {
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  list_->SetItemCount(Count());
}

}  // namespace orvix
