/*
 * Feeds the rows of a rank-up list to recycled row views. SetScores stores the rows and sets the
 * item count, and BindItem then draws each index as a row or a blank. While rows are held, the
 * recycling steps in LateUpdate and OnContentMoved are left out, so an animation can move the
 * views.
 */
#include "framework/leaderboard/rankup/ui_leaderboard_rank_up_list.h"

#include "engine/canvas/pointer_event.h"

namespace orvix {

void RankUpLeaderboardParams::SetScrollEnable(bool enable) {
  scrollEnabled_ = enable;
  // Movement already under way would otherwise run on after the switch.
  if (!enable) static_cast<engine::ScrollView*>(list_)->StopMovement();
}

void UILeaderboardRankUpList::Reflect(engine::TypeInfo<UILeaderboardRankUpList>& type) {
  type.Base<engine::RecyclingList>()
      .Field("leaderboardId", &UILeaderboardRankUpList::leaderboardId)
      .Field("timeSpan", &UILeaderboardRankUpList::timeSpan);
}

void UILeaderboardRankUpList::Start() {
  RecyclingList::Start();
  // Set before the event, since OnEnable keeps silent until Start has run.
  initialised_ = true;
  OnReady.Raise();
}

void UILeaderboardRankUpList::OnEnable() {
  if (initialised_) OnReady.Raise();
}

void UILeaderboardRankUpList::SetScores(ScoreList rows, int maxCount) {
  scores = std::move(rows);
  // New scores end a hold, so HoldRows(true) has to come after this call.
  holdRows_ = false;
  // maxCount may exceed the rows: with 3 rows and a count of 5, indexes 3 and 4 are bound empty.
  SetItemCount(maxCount);
}

void UILeaderboardRankUpList::LateUpdate() {
  if (holdRows_) {
    engine::ScrollView::LateUpdate();
    return;
  }
  RecyclingList::LateUpdate();
}

void UILeaderboardRankUpList::OnContentMoved() {
  if (!holdRows_) RecyclingList::OnContentMoved();
}

engine::RectTransform* UILeaderboardRankUpList::Rect() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

// The player's drags reach the list only while both switches allow them; the list's own scrolls always do.
void UILeaderboardRankUpList::OnBeginDrag(engine::PointerEvent& event) {
  if (params_.DragEnabled()) {
    RecyclingList::OnBeginDrag(event);
  } else {
    event.HandDragToAncestor();
  }
}

void UILeaderboardRankUpList::OnDrag(engine::PointerEvent& event) {
  if (params_.DragEnabled()) RecyclingList::OnDrag(event);
}

void UILeaderboardRankUpList::OnScroll(engine::PointerEvent& event) {
  if (params_.DragEnabled()) RecyclingList::OnScroll(event);
}

std::unique_ptr<engine::ListItem> UILeaderboardRankUpList::CreateItem(int) {
  return std::make_unique<LeaderboardViewHolder>();
}

void UILeaderboardRankUpList::BindItem(engine::ListItem& item) {
  auto& holder = static_cast<LeaderboardViewHolder&>(item);
  const int index = item.index;
  // For the hidden indexes, -1 means none.
  if ((HideIndex1 != -1 && index == HideIndex1) || (HideIndex2 != -1 && index == HideIndex2) ||
      index >= static_cast<int>(scores.size())) {
    holder.SetEmpty();
    return;
  }
  holder.SetData(scores[static_cast<std::size_t>(index)]);
}

}  // namespace orvix
