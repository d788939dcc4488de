/*
 * Asks the player to start or leave a normal level and carries out the one answer taken. Show
 * stores where the popup was opened from, Start wires the buttons, and content touches stay
 * blocked from OnShow until OnShowDone. Play and back share a single answer flag, so whichever
 * comes first decides. Two process-wide flags, one for each kind of start popup, record whether it
 * is up; this popup raises the normal one when shown and lowers it on hide or destruction.
 */
#include "game/screens/results/level_play_popup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ads_level_handler.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/screens/results/loading_popup.h"
#include "game/screens/views/in_game_view.h"
#include "game/screens/views/main_view.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

constexpr int kSpecialOfferFromLevel = 10;

struct StartPopupsShown {
  bool normal = false;
  bool daily = false;
};

StartPopupsShown& Shown() {
  static engine::ProcessState<StartPopupsShown> shown;
  return shown.Get();
}

}  // namespace

// The conditional yields the chosen flag itself, so the assignment writes that one and leaves the
// other as it was.
void SetStartPopupShown(bool shown, bool daily) { (daily ? Shown().daily : Shown().normal) = shown; }

bool DailyStartPopupShown() { return Shown().daily; }

void LevelPlayPopup::Reflect(engine::TypeInfo<LevelPlayPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("bg", &LevelPlayPopup::bg)
      .Field("contentRaycast", &LevelPlayPopup::contentRaycast)
      .Field("animatorPlay", &LevelPlayPopup::animatorPlay)
      .Field("localizeParams", &LevelPlayPopup::localizeParams)
      .Field("playButton", &LevelPlayPopup::playButton)
      .Field("backButton", &LevelPlayPopup::backButton)
      .Field("comingSoonText", &LevelPlayPopup::comingSoonText)
      .Method("PlayBtnClick", &LevelPlayPopup::PlayBtnClick)
      .Method("OnBackButtonClick", &LevelPlayPopup::OnBackButtonClick)
      .Method("ShowComingSoon", &LevelPlayPopup::ShowComingSoon);
}

// Both flags are set only after the base call returns, so code run inside that call still sees
// their defaults of false. The result is null when no popup came up.
LevelPlayPopup* LevelPlayPopup::Show(bool inHome, bool isRestart) {
  auto* popup = orvix::BasePopup::Show<LevelPlayPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  if (popup) {
    popup->isRestart = isRestart;
    popup->inHome = inHome;
  }
  return popup;
}

bool LevelPlayPopup::isShow() { return Shown().normal; }

void LevelPlayPopup::Start() {
  if (playButton) playButton->onClick.Add([this] { PlayBtnClick(); }, this);
  if (backButton) backButton->onClick.Add([this] { OnBackButtonClick(); }, this);
  if (!inHome && UserProperty::curFortuneStreak().AsInt() > 0) {
    engine::LogInfo("Play popup");
    HighlightPlay();
  }
}

// Hides the highlight for 1 second, then triggers its animation, plays the sound 0.8 seconds later
// and switches the animator off after 1 more second. The handle is tested again after waiting
// because the animator may be gone by then; highlight refers to its owner and must not be used
// before that test.
engine::Routine LevelPlayPopup::HighlightPlay() {
  if (!animatorPlay) co_return;
  engine::SceneObject& highlight = animatorPlay->Owner();
  highlight.SetActive(false);
  co_await engine::Seconds(1);
  if (!animatorPlay) co_return;
  highlight.SetActive(true);
  animatorPlay->SetEnabled(true);
  animatorPlay->SetTrigger("Play");
  co_await engine::Seconds(0.8f);
  SoundManager::Ins()->PlayOneShot(SFXDefine::kSparkleSound);
  co_await engine::Seconds(1);
  if (animatorPlay) animatorPlay->SetEnabled(false);
}

void LevelPlayPopup::OnShow() {
  orvix::BasePopup::OnShow();
  if (contentRaycast) contentRaycast->blocksRaycasts = false;
  if (localizeParams) localizeParams->SetParameter("Level", std::to_string(UserProperty::Level().AsInt()));
  GameBroker::ClearPlaySpace();
  SetStartPopupShown(true, false);
}

void LevelPlayPopup::OnShowDone() {
  if (contentRaycast) contentRaycast->blocksRaycasts = true;
}

void LevelPlayPopup::OnHide() {
  orvix::BasePopup::OnHide();
  SetStartPopupShown(false, false);
}

// A popup dropped with its scene never hides; the flag must not stay up.
void LevelPlayPopup::OnDestroy() { SetStartPopupShown(false, false); }

void LevelPlayPopup::ShowComingSoon() {
  if (comingSoonText) comingSoonText->SetActive(true);
}

bool LevelPlayPopup::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void LevelPlayPopup::TellStart(bool started) {
  if (onStartLevel) onStartLevel(started);
}

void LevelPlayPopup::PlayBtnClick() {
  if (!TakeAnswer()) return;
  DailyPuzzleDefine::SetDPMode(false);
  Hide();
  // Without a life the tap ends at the shop: no loading screen, level entry or onStartLevel call
  // follows.
  if (NoLifeAvailable()) {
    ShopLifePopup::Show(true, false, false, isRestart);
    return;
  }
  if (isRestart) AdsLevelHandler::CheckInterstitialAds("end", nullptr);
  LoadingPopup::Show(nullptr);
  if (inHome) InGameView::Show();
  TellStart(true);
  GameBroker::EnterLevel(isRestart);
  if (UserSaveData* save = UserSaveData::Ins()) save->EnterGame();
  // Counts starts from level 10 on: at level 9 the count stays, at level 10 it goes up by one.
  if (UserProperty::Level().AsInt() >= kSpecialOfferFromLevel) {
    UserProperty::SetSpecialOfferCount(UserProperty::SpecialOfferCount().AsInt() + 1);
  }
}

void LevelPlayPopup::OnBackButtonClick() {
  if (!TakeAnswer()) return;
  Hide();
  TellStart(false);
  // Opened from home, hiding and reporting false is enough; from a level, the steps below lead
  // back to the main view.
  if (inHome) return;
  if (isRestart) AdsLevelHandler::CheckInterstitialAds("end", nullptr);
  if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) handler->SetAnimAction(0.2f);
  LoadingPopup::Show(nullptr);
  MainView::Show();
}

}  // namespace game
