#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A scene component whose operations the scene wires to buttons, each opening one popup. The rows differ in the
// popups they add to these.
class PopupButtonRow : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<PopupButtonRow>& type);

  void ShowFortunePopup();
  // Shows the end of a won level as a check of the level-complete popup.
  void ShowComplete();
  void ShowLeaderboardInfo();
  void ShowNoAds(bool isShowPurchaseNode);
  void ShowDailyLogin();
};

// The row of the home screen's buttons.
class UIShowPopup : public PopupButtonRow {
 public:
  static void Reflect(engine::TypeInfo<UIShowPopup>& type);

  void ShowProfilePopup();
  void ShowLanguagePopup();
};

// The row beside a language button.
class ShowLanguageSelectPopup : public PopupButtonRow {
 public:
  static void Reflect(engine::TypeInfo<ShowLanguageSelectPopup>& type);

  void ShowLanguageSelect();
};

// The row beside an invite button.
class ShowInviteFriendsPopup : public PopupButtonRow {
 public:
  static void Reflect(engine::TypeInfo<ShowInviteFriendsPopup>& type);

  void ShowInviteFriends();
};

}  // namespace game
