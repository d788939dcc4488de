/*
 * Gives scene buttons plain operations to call, each opening one popup and keeping no state in the
 * row. The shared ones sit in PopupButtonRow; the other three rows name it as their reflection
 * base and add their own. The language and invite popups are kept ones, so a repeated tap while
 * one is open gets that same one.
 */
#include "game/meta/settings/popup_button_row.h"

#include "game/level/config/daily_puzzle_define.h"
#include "game/meta/fortune/fortune_path_popup.h"
#include "game/meta/leaderboard/leaderboard_info_popup.h"
#include "game/meta/login/daily_login_popup.h"
#include "game/meta/profile/profile_popup.h"
#include "game/meta/settings/invite_friends_popup.h"
#include "game/meta/settings/language_select_popup.h"
#include "game/meta/shops/no_ads_popup.h"
#include "game/screens/results/level_complete_popup.h"

namespace game {
void PopupButtonRow::Reflect(engine::TypeInfo<PopupButtonRow>& type) {
  // The strings are the names the operations are registered under, apart from the C++ names: when
  // a function is renamed, its string has to stay for bindings by name to hold.
  type.Base<engine::Component>()
      .Method("ShowFortunePopup", &PopupButtonRow::ShowFortunePopup)
      .Method("ShowComplete", &PopupButtonRow::ShowComplete)
      .Method("ShowLeaderboardInfo", &PopupButtonRow::ShowLeaderboardInfo)
      .Method("ShowNoAds", &PopupButtonRow::ShowNoAds)
      .Method("ShowDailyLogin", &PopupButtonRow::ShowDailyLogin);
}

// Each of these opens a popup of another screen.
void PopupButtonRow::ShowFortunePopup() { FortunePathPopup::Show(); }

void PopupButtonRow::ShowComplete() {
  // The mode is shared state that SettingPopup::OnHome also reads; it is turned off before the
  // popup is shown and not turned back on here.
  DailyPuzzleDefine::SetDPMode(false);
  LevelCompletePopup::Show(1000, 5);
}

void PopupButtonRow::ShowLeaderboardInfo() { LeaderboardInfoPopup::Show(); }

void PopupButtonRow::ShowNoAds(bool isShowPurchaseNode) { NoAdsPopup::Show(isShowPurchaseNode); }

void PopupButtonRow::ShowDailyLogin() { DailyLoginPopup::Show(); }

void UIShowPopup::Reflect(engine::TypeInfo<UIShowPopup>& type) {
  type.Base<PopupButtonRow>()
      .Method("ShowProfilePopup", &UIShowPopup::ShowProfilePopup)
      .Method("ShowLanguagePopup", &UIShowPopup::ShowLanguagePopup);
}

void UIShowPopup::ShowProfilePopup() { ProfilePopup::Show(); }

// Opens the same popup as ShowLanguageSelect, under the name this row registers.
void UIShowPopup::ShowLanguagePopup() { LanguageSelectPopup::Show(); }

void ShowLanguageSelectPopup::Reflect(engine::TypeInfo<ShowLanguageSelectPopup>& type) {
  type.Base<PopupButtonRow>().Method("ShowLanguageSelect", &ShowLanguageSelectPopup::ShowLanguageSelect);
}

void ShowLanguageSelectPopup::ShowLanguageSelect() { LanguageSelectPopup::Show(); }

void ShowInviteFriendsPopup::Reflect(engine::TypeInfo<ShowInviteFriendsPopup>& type) {
  type.Base<PopupButtonRow>().Method("ShowInviteFriends", &ShowInviteFriendsPopup::ShowInviteFriends);
}

void ShowInviteFriendsPopup::ShowInviteFriends() { InviteFriendsPopup::Show(); }

}  // namespace game
