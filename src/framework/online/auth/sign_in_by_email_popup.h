#pragma once

#include <functional>
#include <string>

#include "framework/online/auth/account_input_popup.h"
#include "services/backend/account_backend.h"

namespace orvix {

// Signs in with an e-mail address and its password, and leads to the create and reset dialogs.
class SignInByEmailPopup : public AccountInputPopup {
 public:
  static constexpr const char* kPopupName = "SignInByEmail";

  static void Reflect(engine::TypeInfo<SignInByEmailPopup>& type);

  static SignInByEmailPopup* Show();

  void OnEnable() override;
  void Start() override;
  void OnWillHide() override;
  void OnDestroy() override;
  // Runs onBack unless the popup closes for a successful sign-in.
  void OnHide() override;

  void SignInClick();
  void ForgotPasswordClick();
  void CreateAccountClick();
  void OnAuthenticateSuccess(const services::BackendUser& user);
  void OnAuthenticateFailed(int code);

  engine::Handle<engine::TextField> emailField;
  engine::Handle<engine::TextField> passwordField;
  engine::Handle<engine::Button> signInButton;
  engine::Handle<engine::Button> forgotPasswordButton;
  engine::Handle<engine::Button> createAccountButton;
  std::string loginFailedTerm;
  std::string unverifiedEmailTerm;
  // The way back when the player leaves without signing in.
  std::function<void()> onBack = [] {};

 private:
  void Unsubscribe();

  bool hideByAuthSuccess = false;
};

}  // namespace orvix
