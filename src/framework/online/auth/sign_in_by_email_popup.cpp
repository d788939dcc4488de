/*
 * Runs an email sign-in through the account service's events instead of an awaited result.
 * SignInClick checks the input, subscribes to the success and failure events and starts the login;
 * whichever event fires first removes both subscriptions. Success hides the dialog, while failure
 * gives the button back and explains why. The handlers capture this, so they are also removed when
 * the dialog hides or is destroyed. Leaving without signing in ends in onBack.
 */
#include "framework/online/auth/sign_in_by_email_popup.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/create_account_popup.h"
#include "framework/online/auth/forgot_password_popup.h"
#include "framework/online/auth/info_popup.h"

namespace orvix {

void SignInByEmailPopup::Reflect(engine::TypeInfo<SignInByEmailPopup>& type) {
  type.Base<AccountInputPopup>()
      .Field("emailField", &SignInByEmailPopup::emailField)
      .Field("passwordField", &SignInByEmailPopup::passwordField)
      .Field("signInButton", &SignInByEmailPopup::signInButton)
      .Field("forgotPasswordButton", &SignInByEmailPopup::forgotPasswordButton)
      .Field("createAccountButton", &SignInByEmailPopup::createAccountButton)
      .Field("loginFailedTerm", &SignInByEmailPopup::loginFailedTerm)
      .Field("unverifiedEmailTerm", &SignInByEmailPopup::unverifiedEmailTerm)
      .Method("SignInClick", &SignInByEmailPopup::SignInClick)
      .Method("ForgotPasswordClick", &SignInByEmailPopup::ForgotPasswordClick)
      .Method("CreateAccountClick", &SignInByEmailPopup::CreateAccountClick);
}

SignInByEmailPopup* SignInByEmailPopup::Show() {
  return BasePopup::Show<SignInByEmailPopup>(kPopupName, PopupShowMethod::NO_QUEUE);
}

void SignInByEmailPopup::OnEnable() {
  ClearError();
  Clear(emailField);
  Clear(passwordField);
}

void SignInByEmailPopup::Start() {
  Wire(signInButton, &SignInByEmailPopup::SignInClick);
  Wire(forgotPasswordButton, &SignInByEmailPopup::ForgotPasswordClick);
  Wire(createAccountButton, &SignInByEmailPopup::CreateAccountClick);
}

void SignInByEmailPopup::SignInClick() {
  std::string email = Typed(emailField);
  std::string password = Typed(passwordField);
  if (!StringExt::ValidateEmail(email)) {
    SetError(StringExt::ToLocalized("TXT_EMAIL_INVALID", true));
    return;
  }
  // Length is not checked here, only emptiness: a wrong password is the service's to refuse.
  if (password.empty()) {
    SetError(StringExt::ToLocalized("TXT_PASSWORD_EMPTY", true));
    return;
  }
  // Drops handlers left from an earlier click, so that one answer is not handled twice. The new
  // ones go in before the login starts, so an answer raised during the call is heard too.
  Unsubscribe();
  Authenticate::authenticateFailed().Add([this](int code) { OnAuthenticateFailed(code); }, this);
  Authenticate::authenticateSuccess().Add([this](const services::BackendUser& user) { OnAuthenticateSuccess(user); },
                                          this);
  // One sign-in at a time: the button waits for the answer.
  SetInteractable(signInButton, false);
  Authenticate::LoginWithEmail(std::move(email), std::move(password));
}

void SignInByEmailPopup::OnAuthenticateSuccess(const services::BackendUser&) {
  Unsubscribe();
  // Set before Hide, because OnHide reads it to decide whether to call onBack.
  hideByAuthSuccess = true;
  Hide();
}

void SignInByEmailPopup::OnAuthenticateFailed(int code) {
  Unsubscribe();
  SetInteractable(signInButton, true);
  // An unverified email gets its own message; the other codes share the general one.
  InfoPopup::Show(
      StringExt::ToLocalized(code == Authenticate::kEmailNotVerified ? unverifiedEmailTerm : loginFailedTerm, true));
}

void SignInByEmailPopup::ForgotPasswordClick() { ForgotPasswordPopup::Show(); }

void SignInByEmailPopup::CreateAccountClick() { CreateAccountPopup::Show(); }

// A closed dialog hears no more answers.
void SignInByEmailPopup::OnWillHide() { Unsubscribe(); }
void SignInByEmailPopup::OnDestroy() { Unsubscribe(); }

void SignInByEmailPopup::OnHide() {
  BasePopup::OnHide();
  if (!hideByAuthSuccess) onBack();
}

void SignInByEmailPopup::Unsubscribe() {
  // The owner passed to Add is the key here, so other listeners of these shared events keep
  // theirs.
  Authenticate::authenticateFailed().RemoveOwner(this);
  Authenticate::authenticateSuccess().RemoveOwner(this);
}

}  // namespace orvix
