#pragma once

#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/recycling_list.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/widgets/leaderboard_view_holder.h"

namespace orvix {

// The rank-up list's settings: those of a board list, with switches for the player's drags and for scrolling.
class RankUpLeaderboardParams : public TopLeaderboardParams {
 public:
  using TopLeaderboardParams::TopLeaderboardParams;

  void SetDragEnable(bool enable) { dragEnabled_ = enable; }
  void SetScrollEnable(bool enable);
  bool DragEnabled() const { return dragEnabled_ && scrollEnabled_; }
  bool ScrollEnabled() const { return scrollEnabled_; }

 private:
  bool dragEnabled_ = true;
  bool scrollEnabled_ = true;
};

// The list the rank-up animation plays over: the rows it is given, with up to two of them drawn empty. It tells
// OnReady when it has started and on every later enable.
class UILeaderboardRankUpList : public engine::RecyclingList {
 public:
  static void Reflect(engine::TypeInfo<UILeaderboardRankUpList>& type);

  void OnEnable() override;
  void Start() override;

  void SetScores(ScoreList rows, int maxCount);
  RankUpLeaderboardParams& Params() { return params_; }
  engine::RectTransform* Rect();
  // Rows whose views the view shows now.
  int VisibleItemCount() const { return static_cast<int>(VisibleItems().size()); }

  // While set, the row views stay where they are, for an animation that moves them.
  void HoldRows(bool hold) { holdRows_ = hold; }
  void LateUpdate() override;

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnScroll(engine::PointerEvent& event) override;

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::Weekly;
  int HideIndex1 = -1;
  int HideIndex2 = -1;
  ScoreList scores;
  engine::Event<> OnReady;

 protected:
  std::unique_ptr<engine::ListItem> CreateItem(int templateIndex) override;
  void BindItem(engine::ListItem& item) override;
  void OnContentMoved() override;

 private:
  RankUpLeaderboardParams params_{*this};
  engine::Handle<engine::RectTransform> rect_;
  bool initialised_ = false;
  bool holdRows_ = false;
};

}  // namespace orvix
