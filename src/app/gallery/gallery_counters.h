#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/data/save/base_user_data.h"
#include "framework/ui/progress/ui_progress.h"
#include "framework/ui/progress/ui_progress_bar.h"
#include "framework/ui/widgets/ui_stat_progress.h"

namespace app {

// The buttons of the gallery's counters page: coin gains that fly to their counter (alone, behind two queued
// popups, or two overlapping), a life spent so that its regrowth counts down, and a level gained. It also feeds the
// page's bars from the player: the level toward the next step of the level track, the coins toward a goal and the
// lives toward their ceiling, and shows one step of the level track with what it unlocks and its reward.
class GalleryCounters : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryCounters>& type);

  void GainCoins(int amount);
  // Two queued popups first; the coins fly once both have closed.
  void GainBehindPopups();
  // A second gain while the first is still in the air.
  void GainTwice();
  void SpendLife();
  void GainLife();
  void GainLevel();

  // The tabs show a page without hiding the one before, so the page hides the other pages itself.
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  engine::Handle<orvix::UIProgress> levelProgress;
  engine::Handle<orvix::UIProgressBar> coinGoal;
  engine::Handle<engine::ProgressBar> livesBar;
  engine::Handle<orvix::UIStatProgress> levelStep;
  int levelStepId = -1;
  int coinGoalAmount = 5000;

 private:
  void ShowLevel(orvix::BaseUserData& profile);
  void ShowCurrencies(orvix::BaseUserData& currencies);
  orvix::BaseUserData::Handler LevelHandler();
  orvix::BaseUserData::Handler CoinHandler();
};

void RegisterGalleryCountersTypes();

}  // namespace app
