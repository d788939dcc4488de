#include "game/screens/home/ui_daily_puzzle_button.h"

namespace game {

void UIDailyPuzzleButton::Reflect(engine::TypeInfo<UIDailyPuzzleButton>& type) { type.Base<UIBaseFeatureButton>(); }

void UIDailyPuzzleButton::ButtonHandler() {
  UIBaseFeatureButton::ButtonHandler();
  // The daily-puzzle popup is queued here once it exists.
}

}  // namespace game
