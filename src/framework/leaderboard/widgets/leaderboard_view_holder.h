#pragma once

#include <memory>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/recycling_list.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"

namespace orvix {

// A board list's settings, where its recycling list keeps them: the row template, the length a row of it takes
// and the spacing between rows.
class TopLeaderboardParams {
 public:
  explicit TopLeaderboardParams(engine::RecyclingList& list) : list_(&list) {}

  float DefaultItemSize() const { return list_->TemplateLength(0); }
  float ContentSpacing() const { return list_->spacing; }

 protected:
  engine::RecyclingList* list_;
};

// One row view of a board list: the row widget on the view's root, and the root's opacity group, which hides the
// whole row while it keeps its place.
struct LeaderboardViewHolder : public engine::ListItem {
  // Finds the row's parts, once the view has its object.
  virtual void CollectViews();
  virtual void SetData(std::shared_ptr<LeaderboardScore> score);
  void SetEmpty();

  engine::Handle<UILeaderboardRecord> UI;
  engine::Handle<engine::CanvasGroup> opacityGroup;

 private:
  bool collected_ = false;
};

// The rows a board list shows: reset to a new list or extended at the end, each change giving the list its new
// item count.
class LeaderboardRows {
 public:
  explicit LeaderboardRows(engine::RecyclingList& list) : list_(&list) {}

  void ResetItems(ScoreList rows);
  void InsertItemsAtEnd(const ScoreList& rows);
  int Count() const { return static_cast<int>(rows_.size()); }
  const std::shared_ptr<LeaderboardScore>& operator[](int index) const {
    return rows_[static_cast<std::size_t>(index)];
  }
  const ScoreList& Rows() const { return rows_; }

 private:
  engine::RecyclingList* list_;
  ScoreList rows_;
};

}  // namespace orvix
