#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/date_time.h"
#include "engine/core/reflection.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/ui/popups/base_popup.h"
#include "game/meta/daily/ui_daily_puzzle_day.h"
#include "game/meta/daily/ui_daily_puzzle_reward.h"

namespace game {

// The daily-puzzle calendar: a month of day cells, today playable at once, an earlier unfinished day after a
// rewarded ad, days to come locked; the month's chests; and paging back to the first month the puzzles ran.
class DailyPuzzlePopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "DailyPuzzle";

  static void Reflect(engine::TypeInfo<DailyPuzzlePopup>& type);

  // Queued.
  static DailyPuzzlePopup* Show();
  // The month title's term: "TXT_MARCH_YEAR" for March, with the parameter "YEAR".
  static std::string MonthYearTerm(int month);

  void OnCreate() override;
  void Start() override;
  void OnShow() override;

  void ShowMonth(engine::DateTime date);
  void PreviousMonth();
  void NextMonth();
  void SelectDay(UIDailyPuzzleDay* cell);
  void StartLevel();

  engine::Handle<engine::LocalizedText> label;
  engine::Handle<engine::SceneObject> daysContainer;
  engine::Handle<engine::Button> prevButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Button> playButton;
  engine::Handle<orvix::ads::UIRewardAdsButton> playAdsButton;
  engine::Handle<engine::LocalizedText> PlayText;
  engine::Handle<engine::LocalizedText> PlayAdsText;
  engine::Handle<UIDailyPuzzleReward> reward;
  std::vector<engine::Handle<UIDailyPuzzleDay>> days;
  engine::Handle<UIDailyPuzzleDay> currSelect;
  // The date shown: its year and month choose the month.
  engine::DateTime today;

 private:
  void DrawMonth();
  void ShowPaging();
  bool IsToday(const UIDailyPuzzleDay& cell) const;
};

}  // namespace game
