/*
 * Requests a password reset mail for a typed address. ResetClick lets only a well-formed address
 * through to Reset, which keeps the buttons off while the request runs. On success the dialog's
 * closing follows the InfoPopup's; on failure it stays open with its buttons back.
 */
#include "framework/online/auth/forgot_password_popup.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/info_popup.h"

namespace orvix {

void ForgotPasswordPopup::Reflect(engine::TypeInfo<ForgotPasswordPopup>& type) {
  type.Base<AccountInputPopup>()
      .Field("emailField", &ForgotPasswordPopup::emailField)
      .Field("resetButton", &ForgotPasswordPopup::resetButton)
      .Field("backButton", &ForgotPasswordPopup::backButton)
      .Field("invalidEmailTerm", &ForgotPasswordPopup::invalidEmailTerm)
      .Field("passwordResetTerm", &ForgotPasswordPopup::passwordResetTerm)
      .Field("emailNotRegisterTerm", &ForgotPasswordPopup::emailNotRegisterTerm)
      .Method("ResetClick", &ForgotPasswordPopup::ResetClick);
}

ForgotPasswordPopup* ForgotPasswordPopup::Show() {
  return BasePopup::Show<ForgotPasswordPopup>(kPopupName, PopupShowMethod::NO_QUEUE);
}

// Clears the error alone, so an address typed earlier is left in the field.
void ForgotPasswordPopup::OnEnable() { ClearError(); }

void ForgotPasswordPopup::Start() { Wire(resetButton, &ForgotPasswordPopup::ResetClick); }

void ForgotPasswordPopup::ResetClick() {
  std::string email = Typed(emailField);
  if (!StringExt::ValidateEmail(email)) {
    SetError(StringExt::ToLocalized(invalidEmailTerm, true));
    return;
  }
  Reset(std::move(email));
}

engine::Routine ForgotPasswordPopup::Reset(std::string email) {
  SetButtons(false);
  bool sent = true;
  // Whatever is thrown ends in the same message, that the email is not registered.
  try {
    co_await Authenticate::SendPasswordResetEmail(std::move(email));
  } catch (const std::exception&) {
    sent = false;
  }
  if (!sent) {
    SetButtons(true);
    InfoPopup::Show(StringExt::ToLocalized(emailNotRegisterTerm, true));
    co_return;
  }
  // The buttons stay off here, because the dialog is to close with the message.
  CloseWith(InfoPopup::Show(StringExt::ToLocalized(passwordResetTerm, true)));
}

void ForgotPasswordPopup::SetButtons(bool interactable) {
  SetInteractable(resetButton, interactable);
  SetInteractable(backButton, interactable);
}

}  // namespace orvix
