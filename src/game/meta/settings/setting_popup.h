#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// The settings: sound, music and vibration switches, the language and invite popups, the privacy and support pages,
// the player id to copy, and inside a level the way home. Shown inside a level it holds the level until closed.
class SettingPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "Setting";
  // Real seconds between closing and the level running again.
  static constexpr float kResumeDelay = 0.1f;

  static void Reflect(engine::TypeInfo<SettingPopup>& type);

  // Queues the popup unless one is open, then tells it whether a level is running and shows the stored switches.
  static SettingPopup* Show(bool inGame);
  // The open settings popup, or null.
  static SettingPopup* Ins();

  void SupportButton();
  void PravicyButton();
  void CopyPlayerIdButton();

  bool InGame() const { return inGame; }

  void Start() override;
  void OnShow() override;
  void OnCloseButtonTap() override;

  engine::Handle<engine::Button> soundButton;
  engine::Handle<engine::Button> musicButton;
  engine::Handle<engine::Button> vibrationButton;
  engine::Handle<engine::SceneObject> soundToggleOn;
  engine::Handle<engine::SceneObject> musicToggleOn;
  engine::Handle<engine::SceneObject> vibrationToggleOn;
  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> profileButton;
  engine::Handle<engine::Button> LanguageSelectButton;
  engine::Handle<engine::Button> InviteFriendsButton;
  engine::Handle<engine::Button> restartButton;
  engine::Handle<engine::Button> privacyButton;
  engine::Handle<engine::Button> copyIdButton;
  engine::Handle<engine::LocalizedText> playerIdText;
  std::string privacyPolicyUrl;
  std::string supportUrl;

 private:
  void RefreshSwitches();
  void FlipSwitch(const engine::Handle<engine::SceneObject>& toggleOn);
  void StoreSwitches();
  void ShowButtons();
  void OnBack();
  void OnHome();
  void OnRestart();

  bool inGame = false;
};

}  // namespace game
