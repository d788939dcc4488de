/*
 * Loads the progress steps of a stat and turns the stat's current value into a fill amount, a
 * cursor position and the visibility of a focus button. UpdateProgresses loads the steps,
 * ReadCurrentValue refreshes the value, and SetVisibleCells records the cells in view and the
 * range they cover. DecideFill relies on that value and range: it empties or fills the bar
 * outright, or lets UpdateFillBar measure the position from the cells' rectangles.
 */
#include "framework/ui/progress/progress_track_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/foundation/collections/list_queries.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"

namespace orvix {
namespace {

const char* FillMethodName(engine::FillMethod method) {
  switch (method) {
    case engine::FillMethod::Horizontal: return "Horizontal";
    case engine::FillMethod::Vertical: return "Vertical";
    case engine::FillMethod::Radial90: return "Radial90";
    case engine::FillMethod::Radial180: return "Radial180";
    case engine::FillMethod::Radial360: return "Radial360";
  }
  return "Unknown";
}

// The positions below are worked out along one straight axis, so radial bars are refused with an
// exception.
void CheckFillMethod(const engine::Image& bar) {
  if (bar.fillMethod == engine::FillMethod::Horizontal || bar.fillMethod == engine::FillMethod::Vertical) return;
  throw std::invalid_argument(fmt::format("Fill Method {} is not supported!!", FillMethodName(bar.fillMethod)));
}

}  // namespace

void ProgressTrackView::UpdateProgresses() {
  if (loaded_) return;
  if (stat.id == -1) throw std::invalid_argument(kNoStat);
  StatProgressAsset* asset = StatProgressAsset::Ins();
  std::shared_ptr<StatProgressGroupDetail> track = asset ? asset->FindGroup(stat.id) : nullptr;
  if (track) {
    // A linked group replaces the one found, so its steps, id and stat are the ones used from here
    // on.
    if (std::shared_ptr<StatProgressGroupDetail> linked = track->LinkedGroup()) track = linked;
  }
  // Set only after the stat check, so an unset stat throws on every call, while a track that was
  // not found counts as loaded and is not searched for again.
  loaded_ = true;
  groupDetail = track;
  progresses.clear();
  if (!track) return;
  for (const auto& step : track->progresses) {
    if (step) progresses.push_back(step);
  }
  // CurrentIndex keeps the last step reached, so it needs ascending order.
  ListExt::SortAsc(progresses, [](const std::shared_ptr<ProgressDetail>& step) { return step->requireValue; });
  std::shared_ptr<UserProgress> player = UserProgress::Ins();
  group = player ? player->FindGroup(track->id) : nullptr;
}

int ProgressTrackView::ReadCurrentValue() {
  currentValue = groupDetail ? UserData::Stat(groupDetail->statId).AsInt() : 0;
  return currentValue;
}

int ProgressTrackView::CurrentIndex() const {
  int index = 0;
  for (std::size_t i = 0; i < progresses.size(); ++i) {
    // With steps at 10, 20 and 30, a value of 25 ends at index 1; a value below 10 stays at index
    // 0, as does an empty list.
    if (progresses[i]->requireValue <= currentValue) index = static_cast<int>(i);
  }
  return index;
}

void ProgressTrackView::BindFocusButton(engine::Object& owner) {
  engine::Button* button = focusButton.Get();
  if (!button) return;
  // Starts hidden; DecideFill shows it when the current value lies outside the visible range.
  button->Owner().SetActive(false);
  button->onClick.Add([this] { FocusCurrent(0.5f); }, &owner);
}

void ProgressTrackView::SetVisibleCells(std::vector<UIStatProgress*> cells) {
  visibleCells_.clear();
  UIStatProgress* low = nullptr;
  UIStatProgress* high = nullptr;
  for (UIStatProgress* cell : cells) {
    if (!cell || !cell->Detail()) continue;
    visibleCells_.emplace_back(*cell);
    if (!low || cell->RequireValue() < low->RequireValue()) low = cell;
    if (!high || cell->RequireValue() > high->RequireValue()) high = cell;
  }
  // With no usable cell the earlier range and margins stay in force, although the list of visible
  // cells is already empty.
  if (!low) return;
  minValue = low->RequireValue();
  maxValue = high->RequireValue() + static_cast<int>(high->Detail()->StepToNext());
  if (minView.Get() != low) {
    minView = engine::Handle<UIStatProgress>(*low);
    minHalfStepToNext = low->Detail()->StepToNext() * 0.5f;
  }
  if (maxView.Get() != high) {
    maxView = engine::Handle<UIStatProgress>(*high);
    maxHalfStepToNext = high->Detail()->StepToNext() * 0.5f;
  }
}

void ProgressTrackView::DecideFill() {
  // The cursor is hidden first and comes back only when UpdateFillBar gets as far as placing it.
  if (cursor) cursor->Owner().SetActive(false);
  bool outside = true;
  // With visible cells at 20 and 30 and steps of 10, minValue is 20, maxValue is 40 and both
  // margins are 5: values from 15 to 45 are measured, lower ones empty the bar and higher ones
  // fill it.
  if (static_cast<float>(currentValue) < static_cast<float>(minValue) - minHalfStepToNext) {
    SetFill(0);
  } else if (static_cast<float>(currentValue) > static_cast<float>(maxValue) + maxHalfStepToNext) {
    SetFill(1);
  } else {
    UpdateFillBar();
    outside = false;
  }
  if (focusButton) focusButton->Owner().SetActive(outside);
}

void ProgressTrackView::RefreshVisibleCells() {
  for (const engine::Handle<UIStatProgress>& cell : visibleCells_) {
    if (cell && cell->Detail()) cell->UpdateUI();
  }
}

void ProgressTrackView::UpdateFillBar() {
  engine::Image* bar = fillBar.Get();
  std::vector<UIStatProgress*> cells;
  for (const engine::Handle<UIStatProgress>& cell : visibleCells_) {
    // A cell may have been destroyed or have lost its detail since SetVisibleCells, so both are
    // checked again.
    if (cell && cell->Detail()) cells.push_back(cell.Get());
  }
  if (!bar || cells.empty()) return;
  ListExt::SortAsc(cells, [](const UIStatProgress* cell) { return cell->RequireValue(); });
  std::size_t at = cells.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->RequireValue() <= currentValue) at = i;
  }
  // When no visible cell is reached yet, the lowest one serves as the anchor, and the negative
  // difference from it places the value before that cell.
  if (at == cells.size()) at = 0;
  UIStatProgress& current = *cells[at];
  UIStatProgress* next = at + 1 < cells.size() ? cells[at + 1] : nullptr;
  glm::vec2 offset = UpdateLocalPosition(static_cast<float>(currentValue - current.RequireValue()), current, next);
  engine::RectTransform* cellRect = current.Rect();
  engine::RectTransform* barRect = bar->Rect();
  if (!cellRect || !barRect) return;
  // The offset is in the cell's own space, so it goes through canvas space to become a point in
  // the bar's space.
  glm::vec2 local = barRect->CanvasToLocal(cellRect->LocalToCanvas(offset));
  float length = Vertical() ? barRect->Size().y : barRect->Size().x;
  SetFill(length > 0 ? GetFillPos(local) / length : 0);
  if (currentValueText) currentValueText->SetText(std::to_string(currentValue));
  if (engine::RectTransform* mark = cursor.Get()) {
    mark->Owner().SetActive(true);
    glm::vec2 position = mark->AnchoredPosition();
    // Only the coordinate along the bar moves; the other keeps its place.
    position[Vertical() ? 1 : 0] = local[Vertical() ? 1 : 0];
    mark->SetAnchoredPosition(position);
  }
}

glm::vec2 ProgressTrackView::UpdateLocalPosition(float delta, UIStatProgress& current, UIStatProgress* next) const {
  const engine::Image* bar = fillBar.Get();
  if (!bar) return {0, 0};
  CheckFillMethod(*bar);
  float s = current.Detail() ? current.Detail()->StepToNext() : 0;
  // Without a step length there is nothing to divide by, so the value sits at the cell itself.
  if (s == 0) return {0, 0};
  float h = s / 2;
  float inside = std::min(h, delta);
  float beyond = std::max(delta - h, 0.f);
  int axis = Vertical() ? 1 : 0;
  engine::RectTransform* currentRect = current.Rect();
  engine::RectTransform* nextRect = next ? next->Rect() : nullptr;
  float c = currentRect ? currentRect->Size()[axis] : 0;
  float n = nextRect ? nextRect->Size()[axis] : c;
  // The first half of a step is scaled by the current cell's size and the second half by the next
  // one's. With a step of 100, sizes 40 and 60 and a delta of 70, inside is 50 and beyond is 20,
  // giving (20 * 60 + 50 * 40) / 100 = 32. Without a next cell, the current size serves for both
  // halves.
  float d = (beyond * n + inside * c) / s;
  if (Reversed()) d = -d;
  return axis == 1 ? glm::vec2(0, d) : glm::vec2(d, 0);
}

float ProgressTrackView::GetFillPos(glm::vec2 localPoint) const {
  const engine::Image* bar = fillBar.Get();
  if (!bar) return 0;
  CheckFillMethod(*bar);
  engine::RectTransform* rect = bar->Rect();
  glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
  glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
  int axis = Vertical() ? 1 : 0;
  float along = Reversed() ? -localPoint[axis] : localPoint[axis];
  // From the reversed end, the pivot's share is measured from that end.
  float pivotShare = Reversed() ? 1 - pivot[axis] : pivot[axis];
  // Moves the origin from the pivot to the end where filling starts. For a size of 200, pivot 0.5
  // and a local coordinate of 30 this gives 130, or 70 when reversed.
  return along + size[axis] * pivotShare;
}

bool ProgressTrackView::Vertical() const { return fillBar && fillBar->fillMethod == engine::FillMethod::Vertical; }

// A vertical bar filling from the top, or a horizontal one from the right.
bool ProgressTrackView::Reversed() const { return fillBar && fillBar->fillOrigin == 1; }

void ProgressTrackView::SetFill(float amount) {
  // A measured point can lie beyond either end of the bar, so the amount is held between 0 and 1.
  if (engine::Image* bar = fillBar.Get()) bar->fillAmount = std::clamp(amount, 0.f, 1.f);
}

}  // namespace orvix
