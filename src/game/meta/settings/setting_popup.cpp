/*
 * Drives the settings popup: Show hands it the inGame flag and the stored switches, OnShow picks
 * the buttons and pauses a running level, and leaving by the back or close button resumes it. The
 * three toggle objects double as the switch state: a tap flips one object's active flag, and
 * StoreSwitches then reads all three back into the mixer and the player's properties. OnShow reads
 * inGame, so the flag has to be set before it runs.
 */
#include "game/meta/settings/setting_popup.h"

#include <algorithm>

#include "engine/device/link_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/foundation/platform/clipboard.h"
#include "framework/startup/global_config.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/meta/settings/invite_friends_popup.h"
#include "game/meta/settings/language_select_popup.h"
#include "game/screens/popups/level_end_popup.h"
#include "game/screens/results/loading_popup.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {
namespace {

// An unset toggle reads as off, so StoreSwitches then passes off for that switch.
bool IsOn(const engine::Handle<engine::SceneObject>& toggleOn) { return toggleOn && toggleOn->ActiveSelf(); }

void ShowIf(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

// The row of ways out closes up when none of its buttons applies, so the panel keeps no empty band.
void CloseUpEmptyRow(const engine::Handle<engine::Button>& button) {
  engine::SceneObject* row = button ? button->Owner().Parent() : nullptr;
  if (!row) return;
  // Judges by the children's current flags, so it has to run after the ShowIf calls: one active
  // child keeps the row, none closes it.
  row->SetActive(std::ranges::any_of(row->Children(), [](const auto& child) { return child->ActiveSelf(); }));
}

// The popup is registered as the handler's owner; a button that is not set is passed over.
void OnClick(const engine::Handle<engine::Button>& button, SettingPopup* owner, std::function<void()> call) {
  if (button) button->onClick.Add(std::move(call), owner);
}

}  // namespace

void SettingPopup::Reflect(engine::TypeInfo<SettingPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("soundButton", &SettingPopup::soundButton)
      .Field("musicButton", &SettingPopup::musicButton)
      .Field("vibrationButton", &SettingPopup::vibrationButton)
      .Field("soundToggleOn", &SettingPopup::soundToggleOn)
      .Field("musicToggleOn", &SettingPopup::musicToggleOn)
      .Field("vibrationToggleOn", &SettingPopup::vibrationToggleOn)
      .Field("backButton", &SettingPopup::backButton)
      .Field("homeButton", &SettingPopup::homeButton)
      .Field("profileButton", &SettingPopup::profileButton)
      .Field("LanguageSelectButton", &SettingPopup::LanguageSelectButton)
      .Field("InviteFriendsButton", &SettingPopup::InviteFriendsButton)
      .Field("restartButton", &SettingPopup::restartButton)
      .Field("privacyButton", &SettingPopup::privacyButton)
      .Field("copyIdButton", &SettingPopup::copyIdButton)
      .Field("playerIdText", &SettingPopup::playerIdText)
      .Field("privacyPolicyUrl", &SettingPopup::privacyPolicyUrl)
      .Field("supportUrl", &SettingPopup::supportUrl)
      .Method("SupportButton", &SettingPopup::SupportButton)
      .Method("PravicyButton", &SettingPopup::PravicyButton)
      .Method("CopyPlayerIdButton", &SettingPopup::CopyPlayerIdButton);
}

SettingPopup* SettingPopup::Show(bool inGame) {
  SettingPopup* popup = KeptPopup<SettingPopup>::Show(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (!popup) return nullptr;
  // KeptPopup may return a popup that is already open, so the flag and the switches are set on
  // each call and not only on creation.
  popup->inGame = inGame;
  popup->RefreshSwitches();
  return popup;
}

SettingPopup* SettingPopup::Ins() { return KeptPopup<SettingPopup>::Ins(); }

void SettingPopup::Start() {
  BasePopupExt::Start();
  OnClick(soundButton, this, [this] { FlipSwitch(soundToggleOn); });
  OnClick(vibrationButton, this, [this] { FlipSwitch(vibrationToggleOn); });
  OnClick(musicButton, this, [this] { FlipSwitch(musicToggleOn); });
  OnClick(privacyButton, this, [this] { PravicyButton(); });
  OnClick(copyIdButton, this, [this] { CopyPlayerIdButton(); });
  OnClick(homeButton, this, [this] { OnHome(); });
  OnClick(backButton, this, [this] { OnBack(); });
  OnClick(LanguageSelectButton, this, [] { LanguageSelectPopup::Show(); });
  OnClick(InviteFriendsButton, this, [] { InviteFriendsPopup::Show(); });
  // Restart gets its handler only if cheats are on at this moment; ShowButtons hides the button
  // without them.
  if (orvix::GlobalConfig* config = orvix::GlobalConfig::Ins(); config && config->CheatEnabled()) {
    OnClick(restartButton, this, [this] { OnRestart(); });
  }
}

void SettingPopup::OnShow() {
  BasePopupExt::OnShow();
  ShowButtons();
  // The matching ResumeGame is in OnBack, so a new way of closing the popup inside a level has to
  // resume the level or leave it.
  if (inGame) GameBroker::PauseGame();
  if (playerIdText) playerIdText->SetParameter("ID", UserProperty::UserId());
}

// In a level with the tutorial done and no cheats, home is shown while profile and restart are
// hidden; outside a level, profile is the only one of the three shown.
void SettingPopup::ShowButtons() {
  orvix::GlobalConfig* config = orvix::GlobalConfig::Ins();
  bool cheats = config && config->CheatEnabled();
  ShowIf(profileButton, !inGame);
  ShowIf(homeButton, inGame && RemoteConfigManager::Ins()->IsCompleteNewUserTutorial());
  ShowIf(restartButton, inGame && cheats);
  CloseUpEmptyRow(homeButton);
}

void SettingPopup::RefreshSwitches() {
  if (soundToggleOn) soundToggleOn->SetActive(UserProperty::SfxOn());
  if (musicToggleOn) musicToggleOn->SetActive(UserProperty::MusicOn());
  if (vibrationToggleOn) vibrationToggleOn->SetActive(UserProperty::HapticOn());
  MixerController* mixer = MixerController::Ins();
  // The saved settings are applied as well as shown, so the mixer gets them even when a toggle
  // object is unset.
  mixer->SetSfxVolume(UserProperty::SfxOn());
  mixer->SetMusicVolume(UserProperty::MusicOn());
  UserProperty::SetHapticOn(UserProperty::HapticOn());
}

void SettingPopup::FlipSwitch(const engine::Handle<engine::SceneObject>& toggleOn) {
  if (toggleOn) toggleOn->SetActive(!toggleOn->ActiveSelf());
  // All three switches are written, not just the flipped one.
  StoreSwitches();
}

void SettingPopup::StoreSwitches() {
  MixerController* mixer = MixerController::Ins();
  mixer->SetSfxVolume(IsOn(soundToggleOn));
  mixer->SetMusicVolume(IsOn(musicToggleOn));
  UserProperty::SetHapticOn(IsOn(vibrationToggleOn));
}

void SettingPopup::OnCloseButtonTap() { OnBack(); }

void SettingPopup::OnBack() {
  // Copied before Hide, so nothing is read from the popup once it is closing; the delayed call
  // below captures nothing and so does not depend on the popup still existing.
  bool resume = inGame;
  Hide();
  if (!resume) return;
  // Real time: the level's own clock stands still while it is paused.
  engine::tween::DelayedCall(kResumeDelay, [] { GameBroker::ResumeGame(); }).InRealTime();
}

void SettingPopup::OnHome() {
  // Going home from a running win streak is shown as losing it.
  bool quit = DailyPuzzleDefine::DPMode() || UserProperty::curFortuneStreak().AsInt() <= 0;
  // Outside DPMode a streak of 3 gives LoseFortune and a streak of 0 gives Quit; in DPMode it is
  // Quit whatever the streak.
  LevelEndPopup::Show(quit ? LevelEndType::Quit : LevelEndType::LoseFortune, LevelLoseType::None);
}

void SettingPopup::OnRestart() {
  // Plain Hide instead of OnBack, so no delayed ResumeGame is scheduled while the level is being
  // entered.
  Hide();
  LoadingPopup::Show(nullptr);
  GameBroker::EnterLevel(true);
}

void SettingPopup::SupportButton() { engine::OpenLink(supportUrl); }

void SettingPopup::PravicyButton() { engine::OpenLink(privacyPolicyUrl); }

void SettingPopup::CopyPlayerIdButton() { orvix::Clipboard::Copy(UserProperty::UserId()); }

}  // namespace game
