/*
 * Turns a count of finished days into an image fill by straight lines between paired thresholds
 * and fills.
 */
#include "game/meta/daily/ui_daily_puzzle_bar_progress.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace game {

void UIDailyPuzzleBarProgress::Reflect(engine::TypeInfo<UIDailyPuzzleBarProgress>& type) {
  type.Base<engine::Component>()
      .Field("days", &UIDailyPuzzleBarProgress::days)
      .Field("fillAmount", &UIDailyPuzzleBarProgress::fillAmount)
      .Field("bar", &UIDailyPuzzleBarProgress::bar)
      .Method("SetBar", &UIDailyPuzzleBarProgress::SetBar);
}

void UIDailyPuzzleBarProgress::OnCreate() {
  if (!bar) bar = engine::Handle<engine::Image>(Owner().GetComponent<engine::Image>());
}

void UIDailyPuzzleBarProgress::SetBar(int value) {
  if (bar) bar->fillAmount = FillAt(value);
}

float UIDailyPuzzleBarProgress::FillAt(int value) const {
  // Entries without a partner in the other list are ignored.
  const std::size_t count = std::min(days.size(), fillAmount.size());
  if (count == 0) return 0;
  const float v = static_cast<float>(value);
  if (value < days[0]) return v / static_cast<float>(days[0]) * fillAmount[0];
  if (value > days[count - 1]) return 1;
  for (std::size_t j = 1; j < count; ++j) {
    if (days[j] < value) continue;
    // With days 3 and 7 at fills 0.2 and 0.5, a value of 5 gives 0.2 + 2 / 4 * 0.3 = 0.35.
    const float stretch = static_cast<float>(days[j] - days[j - 1]);
    return fillAmount[j - 1] + (v - static_cast<float>(days[j - 1])) / stretch * (fillAmount[j] - fillAmount[j - 1]);
  }
  // Reached only with a single threshold that the value equals; with more, the loop has already
  // returned.
  return fillAmount[0];
}

}  // namespace game
