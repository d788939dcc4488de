/*
 * Shows the stored name and avatar for editing and, on Continue, stores them and sends the
 * player's data to the leaderboards. OnContinue has an unchecked name judged by UIRenameButton;
 * Confirm then saves locally, awaits the submission and hides the popup only when that succeeded.
 * While IsFirstChangeName is 0, the notification is shown on enabling, closing leads to the home
 * page, and a successful confirmation grants the first-name bonus.
 */
#include "game/meta/profile/profile_popup.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/surfaces/popups.h"
#include "game/level/play/game_broker.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/profile/ui_rename_button.h"
#include "game/screens/home/page_define.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_property.h"
#include "game/ui/helpers/kept_popup.h"
#include "game/ui/widgets/ui_reward_bonus.h"

namespace game {

void ProfilePopup::Reflect(engine::TypeInfo<ProfilePopup>& type) {
  type.Base<BasePopupExt>()
      .Field("continueButton", &ProfilePopup::continueButton)
      .Field("backButton", &ProfilePopup::backButton)
      .Field("notificationNode", &ProfilePopup::notificationNode)
      .Field("nameInput", &ProfilePopup::nameInput)
      .Field("avatarHandler", &ProfilePopup::avatarHandler);
}

ProfilePopup* ProfilePopup::Show() {
  return KeptPopup<ProfilePopup>::Show(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void ProfilePopup::Dismiss() { KeptPopup<ProfilePopup>::Dismiss(); }

ProfilePopup* ProfilePopup::Ins() { return KeptPopup<ProfilePopup>::Ins(); }

engine::Event<>& ProfilePopup::onProfileChanged() {
  // An event cannot be moved, so the reset state holds it.
  static engine::ProcessState<std::unique_ptr<engine::Event<>>> event;
  std::unique_ptr<engine::Event<>>& held = event.Get();
  if (!held) held = std::make_unique<engine::Event<>>();
  return *held;
}

void ProfilePopup::OnEnable() {
  if (nameInput) nameInput->SetText(UserProperty::Name());
  if (notificationNode) notificationNode->SetActive(UserProperty::IsFirstChangeName().AsInt() == 0);
}

void ProfilePopup::Start() {
  BasePopupExt::Start();
  if (continueButton) continueButton->onClick.Add([this] { OnContinue(); }, this);
  if (backButton) backButton->onClick.Add([this] { OnCloseButtonTap(); }, this);
}

void ProfilePopup::OnCloseButtonTap() {
  if (UserProperty::IsFirstChangeName().AsInt() == 0) GameBroker::FocusPage(PageDefine::kHome);
  Hide();
}

void ProfilePopup::OnContinue() {
  // A second tap while the submission is still running would start another one.
  if (confirming_) return;
  // A name typed but not yet checked is checked now: an unchecked name never reaches the boards.
  UIRenameButton* rename = Owner().GetComponentInChildren<UIRenameButton>(true);
  // CheckChangedName compares with the last accepted name, which may not be stored yet, so a text
  // accepted earlier passes without a second check. After a refusal nothing is stored and the
  // popup stays open.
  if (rename && nameInput && nameInput->GetText() != UserProperty::Name() && !rename->CheckChangedName()) return;
  Confirm(engine::Handle<ProfilePopup>(*this));
}

// Static and given a handle because the popup may be destroyed during the await; after it,
// popup.Get() is tested before the popup is touched. The grant and the reload notice go ahead even
// when the popup is gone.
engine::Task<> ProfilePopup::Confirm(engine::Handle<ProfilePopup> popup) {
  popup->confirming_ = true;
  if (popup->nameInput) UserProperty::SetName(popup->nameInput->GetText());
  if (popup->avatarHandler) UserProperty::SetPlayerAvatarId(popup->avatarHandler->currentAvatarIndex);
  try {
    co_await LeaderboardHandler::SubmitPlayerData();
  } catch (const std::exception& error) {
    // The name and avatar are kept; the popup stays open for another try.
    engine::LogWarning("The profile was not written to the boards: {}", error.what());
    // Without this, OnContinue would ignore the next tap. On a first attempt IsFirstChangeName is
    // still 0, so a later success still brings the bonus.
    if (ProfilePopup* alive = popup.Get()) alive->confirming_ = false;
    co_return;
  }
  // SocialLogin sets the same flag when it takes the account name, so a player named that way gets
  // no bonus here.
  if (UserProperty::IsFirstChangeName().AsInt() == 0) GrantFirstName();
  GameBroker::Notify({CheckLeaderboard::kReloadScope});
  if (ProfilePopup* alive = popup.Get()) {
    alive->confirming_ = false;
    alive->Hide();
  }
}

void ProfilePopup::GrantFirstName() {
  UserProperty::SetIsFirstChangeName(1);
  LeaderboardHandler::AddLeaderboardScore(0);
  if (BonusConfig* bonus = UIRewardBonus::GetBonusConfig(kFirstNameBonus)) {
    // Comes before the chest popup is shown, since hiding everything afterwards would take the
    // chest away too.
    engine::Popups::HideAll();
    ChestPopup::Show(ChestRewardType::BONUS, bonus->rewardDetail, engine::Sequence());
  }
  GameBroker::FocusPage(PageDefine::kHome);
}

}  // namespace game
