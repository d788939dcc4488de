/*
 * Checks the typed passwords locally, then changes the password in two steps through the account
 * service. ChangeClick passes on only input that meets its checks to Change, a coroutine that
 * first reauthenticates with the old password and only then sends the new one. Local mistakes
 * appear as the dialog's own error text, while the service's answers appear in an InfoPopup. The
 * dialog hides on success and stays open for another try on failure.
 */
#include "framework/online/auth/change_password_popup.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/info_popup.h"

namespace orvix {

void ChangePasswordPopup::Reflect(engine::TypeInfo<ChangePasswordPopup>& type) {
  type.Base<AccountInputPopup>()
      .Field("oldPasswordField", &ChangePasswordPopup::oldPasswordField)
      .Field("newPasswordField", &ChangePasswordPopup::newPasswordField)
      .Field("confirmPasswordField", &ChangePasswordPopup::confirmPasswordField)
      .Field("changeButton", &ChangePasswordPopup::changeButton)
      .Field("backButton", &ChangePasswordPopup::backButton)
      .Field("passwordNotCorrectTerm", &ChangePasswordPopup::passwordNotCorrectTerm)
      .Field("passwordTooShortTerm", &ChangePasswordPopup::passwordTooShortTerm)
      .Field("passwordNotMatchTerm", &ChangePasswordPopup::passwordNotMatchTerm)
      .Field("changePasswordFailedTerm", &ChangePasswordPopup::changePasswordFailedTerm)
      .Field("changePasswordSuccessTerm", &ChangePasswordPopup::changePasswordSuccessTerm)
      .Method("ChangeClick", &ChangePasswordPopup::ChangeClick);
}

ChangePasswordPopup* ChangePasswordPopup::Show() {
  return BasePopup::Show<ChangePasswordPopup>(kPopupName, PopupShowMethod::NO_QUEUE);
}

void ChangePasswordPopup::Start() { Wire(changeButton, &ChangePasswordPopup::ChangeClick); }

void ChangePasswordPopup::ChangeClick() {
  std::string oldPassword = Typed(oldPasswordField);
  std::string newPassword = Typed(newPasswordField);
  // One message serves both fields: either password being too short stops here, before the new one
  // is compared with its confirmation.
  if (PasswordTooShort(oldPassword) || PasswordTooShort(newPassword)) {
    SetError(StringExt::ToLocalized(passwordTooShortTerm, true));
  } else if (newPassword != Typed(confirmPasswordField)) {
    SetError(StringExt::ToLocalized(passwordNotMatchTerm, true));
  } else {
    Change(std::move(oldPassword), std::move(newPassword));
  }
}

engine::Routine ChangePasswordPopup::Change(std::string oldPassword, std::string newPassword) {
  SetButtons(false);
  // An exception of whatever kind counts as a wrong old password; the flag carries that out of the
  // handler, and the update below is not reached.
  bool proven = true;
  try {
    co_await Authenticate::ReauthenticateWithPassword(std::move(oldPassword));
  } catch (const std::exception&) {
    proven = false;
  }
  if (!proven) {
    InfoPopup::Show(StringExt::ToLocalized(passwordNotCorrectTerm, true));
    SetButtons(true);
    co_return;
  }
  UpdatePasswordResult result = co_await Authenticate::UpdatePasswordAsync(std::move(newPassword));
  // A refused update is read from the result rather than caught, and its error text follows the
  // message in brackets.
  if (result.success) {
    Hide();
    InfoPopup::Show(StringExt::ToLocalized(changePasswordSuccessTerm, true));
  } else {
    InfoPopup::Show(StringExt::ToLocalized(changePasswordFailedTerm, true) + " [" + result.error + "]");
  }
  SetButtons(true);
}

void ChangePasswordPopup::SetButtons(bool interactable) {
  SetInteractable(changeButton, interactable);
  SetInteractable(backButton, interactable);
}

}  // namespace orvix
