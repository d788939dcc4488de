/*
 * Draws one month of puzzle days and starts the puzzle of the day picked. Showing the popup or
 * paging goes through ShowMonth, which stores the date and redraws title, chests and cells;
 * drawing ends by selecting a playable day. The selection decides which play button shows, and
 * StartLevel reads it to set the day and a random level before the next popup opens. Month
 * arithmetic runs on a single month number, so that paging crosses year ends without special
 * cases.
 */
#include "game/meta/daily/daily_puzzle_popup.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// The first month of daily puzzles.
constexpr int kFirstYear = 2022;
constexpr int kFirstMonth = 3;
constexpr float kPagingDelay = 0.1f;
// A random puzzle plays one of these levels, both included.
constexpr int kFirstPuzzleLevel = 50;
constexpr int kLastPuzzleLevel = 100;

// Months counted on one line: March 2022 is 2022 * 12 + 2 = 24266, and December is followed by
// January of the next year.
int MonthIndex(engine::DateTime date) { return date.Year() * 12 + date.Month() - 1; }

// Undoes MonthIndex: 24266 / 12 gives 2022, and 24266 % 12 + 1 gives month 3.
engine::DateTime FirstOfMonth(int monthIndex) {
  return engine::DateTime::FromCivil(monthIndex / 12, monthIndex % 12 + 1, 1);
}

// The day before the first of the next month is the last of this one, which takes care of leap
// years.
int DaysInMonth(engine::DateTime date) { return FirstOfMonth(MonthIndex(date) + 1).AddDays(-1).Day(); }

void ShowObject(engine::Component* component, bool shown) {
  if (component) component->Owner().SetActive(shown);
}

}  // namespace

void DailyPuzzlePopup::Reflect(engine::TypeInfo<DailyPuzzlePopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("label", &DailyPuzzlePopup::label)
      .Field("daysContainer", &DailyPuzzlePopup::daysContainer)
      .Field("prevButton", &DailyPuzzlePopup::prevButton)
      .Field("nextButton", &DailyPuzzlePopup::nextButton)
      .Field("playButton", &DailyPuzzlePopup::playButton)
      .Field("playAdsButton", &DailyPuzzlePopup::playAdsButton)
      .Field("PlayText", &DailyPuzzlePopup::PlayText)
      .Field("PlayAdsText", &DailyPuzzlePopup::PlayAdsText)
      .Field("reward", &DailyPuzzlePopup::reward)
      .Method("PreviousMonth", &DailyPuzzlePopup::PreviousMonth)
      .Method("NextMonth", &DailyPuzzlePopup::NextMonth)
      .Method("StartLevel", &DailyPuzzlePopup::StartLevel);
}

DailyPuzzlePopup* DailyPuzzlePopup::Show() {
  return orvix::BasePopup::Show<DailyPuzzlePopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
}

std::string DailyPuzzlePopup::MonthYearTerm(int month) { return DailyPuzzlePlayPopup::MonthTerm(month) + "_YEAR"; }

void DailyPuzzlePopup::OnCreate() {
  orvix::BasePopup::OnCreate();
  // Cells are kept in the order found, and DrawMonth takes that order as the calendar's, from the
  // first place of the first week on.
  days.clear();
  for (UIDailyPuzzleDay* cell : Owner().GetComponentsInChildren<UIDailyPuzzleDay>(true)) days.emplace_back(cell);
}

void DailyPuzzlePopup::Start() {
  if (prevButton) prevButton->onClick.Add([this] { PreviousMonth(); }, this);
  if (nextButton) nextButton->onClick.Add([this] { NextMonth(); }, this);
  if (playButton) playButton->onClick.Add([this] { StartLevel(); }, this);
  // This button starts the level only from its rewarded event, not from a plain click.
  if (playAdsButton) playAdsButton->onAdsRewarded.Add([this] { StartLevel(); }, this);
  for (const auto& cell : days) {
    if (!cell || !cell->button) continue;
    UIDailyPuzzleDay* target = cell.Get();
    cell->button->onClick.Add([this, target] { SelectDay(target); }, this);
  }
}

void DailyPuzzlePopup::OnShow() {
  orvix::BasePopup::OnShow();
  ShowMonth(engine::time::Now());
}

// Only the day of the running month matters to the drawing, where it parts the open days from
// those to come. NextMonth therefore passes the present moment on reaching that month, and the
// last day for earlier ones.
void DailyPuzzlePopup::ShowMonth(engine::DateTime date) {
  today = date;
  DrawMonth();
}

void DailyPuzzlePopup::DrawMonth() {
  if (label) {
    label->SetTerm(MonthYearTerm(today.Month()));
    label->SetParameter("YEAR", std::to_string(today.Year()));
  }
  engine::tween::DelayedCall(kPagingDelay, [this] { ShowPaging(); }).SetTarget(*this).InRealTime();
  if (reward) reward->SetDateTime(today);
  // Forgotten before the cells are redrawn. Otherwise SelectDay would unselect the old cell and
  // paint its label in the normal colour over the mark it has just been given.
  currSelect = nullptr;

  const engine::DateTime now = engine::time::Now();
  const bool thisMonth = MonthIndex(today) == MonthIndex(now);
  const UserSaveData* save = UserSaveData::Ins();
  const int first = FirstOfMonth(MonthIndex(today)).DayOfWeek();
  const int length = DaysInMonth(today);
  UIDailyPuzzleDay* playable = nullptr;
  for (std::size_t i = 0; i < days.size(); ++i) {
    UIDailyPuzzleDay* cell = days[i].Get();
    if (!cell) continue;
    // Place i turned into a day number. If the first falls on weekday 2, places 0 and 1 give -1
    // and 0 and stay empty, and place 2 gives 1.
    const int n = static_cast<int>(i) + 1 - first;
    if (n < 1 || n > length) {
      cell->Deactive();
    } else if (thisMonth && n > today.Day()) {
      cell->NotReach(n);
    } else if (save && save->DPIsCompletedDay(today, n)) {
      cell->HaveComplete(n);
    } else {
      cell->Set(n);
      // Overwritten by each later open day, so the latest unfinished day ends up selected, or none
      // if the month has no open day.
      playable = cell;
    }
  }
  SelectDay(playable);
}

void DailyPuzzlePopup::ShowPaging() {
  const int shown = MonthIndex(today);
  // The right side is the month number of the first puzzle month, 24266, so the button back is
  // hidden there. The button forward is hidden in the running month.
  ShowObject(prevButton.Get(), shown > kFirstYear * 12 + kFirstMonth - 1);
  ShowObject(nextButton.Get(), shown < MonthIndex(engine::time::Now()));
}

// One day before the first of the shown month, which is the last day of the month before.
void DailyPuzzlePopup::PreviousMonth() { ShowMonth(FirstOfMonth(MonthIndex(today)).AddDays(-1)); }

void DailyPuzzlePopup::NextMonth() {
  const int next = MonthIndex(today) + 1;
  const engine::DateTime now = engine::time::Now();
  // From the month before the running one, next equals the running month and the date is now. From
  // further back it is the last day of the next month.
  ShowMonth(next >= MonthIndex(now) ? now : FirstOfMonth(next + 1).AddDays(-1));
}

bool DailyPuzzlePopup::IsToday(const UIDailyPuzzleDay& cell) const {
  const engine::DateTime now = engine::time::Now();
  return MonthIndex(today) == MonthIndex(now) && cell.day == now.Day();
}

// Null clears the selection and hides both play buttons. Today gets the free button, an earlier
// day the one with the ad.
void DailyPuzzlePopup::SelectDay(UIDailyPuzzleDay* cell) {
  if (UIDailyPuzzleDay* previous = currSelect.Get()) previous->UnSelected();
  currSelect = cell;
  const bool hasCell = cell != nullptr;
  const bool isToday = hasCell && IsToday(*cell);
  ShowObject(playButton.Get(), isToday);
  ShowObject(playAdsButton.Get(), hasCell && !isToday);
  if (!hasCell) return;
  cell->Selected();
  engine::LocalizedText* text = isToday ? PlayText.Get() : PlayAdsText.Get();
  if (!text) return;
  text->SetTerm(DailyPuzzlePlayPopup::MonthTerm(today.Month()));
  text->SetParameter("DAY", std::to_string(cell->day));
}

void DailyPuzzlePopup::StartLevel() {
  UIDailyPuzzleDay* cell = currSelect.Get();
  if (!cell) return;
  // The day and the level are set before any popup opens, and they are set even when the player
  // has no life and is sent to the life shop instead.
  if (UserSaveData* save = UserSaveData::Ins()) save->ShufflePoolObjects(true);
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(today.Year(), today.Month(), cell->day));
  // Range leaves out its upper end, so 101 is passed to let level 100 be drawn.
  DailyPuzzleDefine::SetLevel(engine::random::Range(kFirstPuzzleLevel, kLastPuzzleLevel + 1));
  if (NoLifeAvailable()) {
    ShopLifePopup::Show(true, true, true, false);
  } else {
    DailyPuzzlePlayPopup::Show(true, false);
  }
  Hide();
}

}  // namespace game
