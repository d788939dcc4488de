/*
 * Asks whether to start the daily puzzle and carries out the first answer given. Whether it was
 * opened from home and whether it is a restart decide the way on: ads belong to restarts, and
 * views change only where the player is not already in the right one. While it is shown, a
 * start-popup flag shared with other code is raised, and it is lowered on hiding and on
 * destruction.
 */
#include "game/screens/results/daily_puzzle_play_popup.h"

#include <array>

#include "engine/core/date_time.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ads_level_handler.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/screens/results/loading_popup.h"
#include "game/screens/views/in_game_view.h"
#include "game/screens/views/main_view.h"

namespace game {

void DailyPuzzlePlayPopup::Reflect(engine::TypeInfo<DailyPuzzlePlayPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("bg", &DailyPuzzlePlayPopup::bg)
      .Field("levelText", &DailyPuzzlePlayPopup::levelText)
      .Field("playButton", &DailyPuzzlePlayPopup::playButton)
      .Field("backButton", &DailyPuzzlePlayPopup::backButton)
      .Method("PlayBtnClick", &DailyPuzzlePlayPopup::PlayBtnClick)
      .Method("OnBackButtonClick", &DailyPuzzlePlayPopup::OnBackButtonClick);
}

DailyPuzzlePlayPopup* DailyPuzzlePlayPopup::Show(bool inHome, bool isRestart) {
  auto* popup = orvix::BasePopup::Show<DailyPuzzlePlayPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  if (popup) {
    popup->inHome = inHome;
    // The background is for use outside home only.
    if (popup->bg) popup->bg->SetActive(!inHome);
    popup->isRestart = isRestart;
  }
  return popup;
}

bool DailyPuzzlePlayPopup::isShow() { return DailyStartPopupShown(); }

std::string DailyPuzzlePlayPopup::MonthTerm(int month) {
  static constexpr std::array<const char*, 12> kTerms = {
      "TXT_JANUARY", "TXT_FEBRUARY", "TXT_MARCH",     "TXT_APRIL",   "TXT_MAY",      "TXT_JUNE",
      "TXT_JULY",    "TXT_AUGUST",   "TXT_SEPTEMBER", "TXT_OCTOBER", "TXT_NOVEMBER", "TXT_DECEMBER"};
  // Guards the array index below, which runs from 0 to 11.
  if (month < 1 || month > 12) return "TXT_DECEMBER";
  return kTerms[static_cast<std::size_t>(month - 1)];
}

void DailyPuzzlePlayPopup::Start() {
  if (playButton) playButton->onClick.Add([this] { PlayBtnClick(); }, this);
  if (backButton) backButton->onClick.Add([this] { OnBackButtonClick(); }, this);
}

void DailyPuzzlePlayPopup::OnShow() {
  orvix::BasePopup::OnShow();
  if (levelText) {
    const engine::DateTime day = DailyPuzzleDefine::Day();
    levelText->SetTerm(MonthTerm(day.Month()));
    const int dayOfMonth = day.Day();
    // Builds the day from two digits, so it keeps a leading zero: 7 gives "07" and 23 gives "23".
    levelText->SetParameter(
        "DAY", std::string{static_cast<char>('0' + dayOfMonth / 10 % 10), static_cast<char>('0' + dayOfMonth % 10)});
  }
  GameBroker::ClearPlaySpace();
  SetStartPopupShown(true, true);
}

void DailyPuzzlePlayPopup::OnHide() {
  orvix::BasePopup::OnHide();
  SetStartPopupShown(false, true);
}

// Lowers the flag also for a popup that is destroyed without hiding first; after a normal hide it
// just sets the same state again.
void DailyPuzzlePlayPopup::OnDestroy() { SetStartPopupShown(false, true); }

// Both buttons share this flag, so a double tap, or play followed by back, acts once.
bool DailyPuzzlePlayPopup::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void DailyPuzzlePlayPopup::PlayBtnClick() {
  if (!TakeAnswer()) return;
  // Set before the life check, so the daily mode is already on when the life shop opens instead of
  // the level.
  DailyPuzzleDefine::SetDPMode(true);
  Hide();
  if (NoLifeAvailable()) {
    ShopLifePopup::Show(true, true, false, isRestart);
    return;
  }
  // The ad is asked for before the loading screen, and only when a level is being played again.
  if (isRestart) AdsLevelHandler::CheckInterstitialAds("end", nullptr);
  LoadingPopup::Show(nullptr);
  if (inHome) InGameView::Show();
  GameBroker::EnterLevel(isRestart);
}

void DailyPuzzlePlayPopup::OnBackButtonClick() {
  if (!TakeAnswer()) return;
  Hide();
  // Opened from home, there is nowhere to go back to: hiding is enough, with no ad, loading screen
  // or view change.
  if (inHome) return;
  if (isRestart) AdsLevelHandler::CheckInterstitialAds("end", nullptr);
  LoadingPopup::Show(nullptr);
  MainView::Show();
}

}  // namespace game
