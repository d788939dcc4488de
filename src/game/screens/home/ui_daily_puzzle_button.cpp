/*
 * Shows the daily puzzle popup, both on a click and when the base class's unlock animation
 * finishes.
 */
#include "game/screens/home/ui_daily_puzzle_button.h"

#include "game/meta/daily/daily_puzzle_popup.h"

namespace game {

void UIDailyPuzzleButton::Reflect(engine::TypeInfo<UIDailyPuzzleButton>& type) { type.Base<UIBaseFeatureButton>(); }

void UIDailyPuzzleButton::ButtonHandler() {
  UIBaseFeatureButton::ButtonHandler();
  DailyPuzzlePopup::Show();
}

}  // namespace game
