/*
 * Binds the shared feature button to the daily puzzle.
 */
#pragma once

#include "engine/core/reflection.h"
#include "game/screens/home/ui_base_feature_button.h"

namespace game {

// The daily puzzle's home button.
class UIDailyPuzzleButton : public UIBaseFeatureButton {
 public:
  static void Reflect(engine::TypeInfo<UIDailyPuzzleButton>& type);

  // Set at construction, so it is in place when the base's OnEnable looks up the unlock level.
  UIDailyPuzzleButton() { featureUnlock = FeatureUnlock::DailyPuzzle; }

  void ButtonHandler() override;
};

}  // namespace game
