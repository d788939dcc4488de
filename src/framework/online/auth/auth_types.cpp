/*
 * Registers the sign-in panel, the account dialogs and the Apple pump with the engine's type
 * registry. Each name is a string literal equal to the class name, so renaming a class leaves the
 * registered name as it was until the string is edited too.
 */
#include "framework/online/auth/auth_types.h"

#include "framework/online/auth/apple_auth_updater.h"
#include "framework/online/auth/authenticate_node.h"
#include "framework/online/auth/change_password_popup.h"
#include "framework/online/auth/create_account_popup.h"
#include "framework/online/auth/forgot_password_popup.h"
#include "framework/online/auth/info_popup.h"
#include "framework/online/auth/sign_in_by_email_popup.h"

namespace orvix {

void RegisterAuthTypes() {
  engine::types::Register<AppleAuthUpdater>("AppleAuthUpdater");
  engine::types::Register<AuthenticateNode>("AuthenticateNode");
  engine::types::Register<AccountInputPopup>("AccountInputPopup");
  engine::types::Register<SignInByEmailPopup>("SignInByEmailPopup");
  engine::types::Register<CreateAccountPopup>("CreateAccountPopup");
  engine::types::Register<ForgotPasswordPopup>("ForgotPasswordPopup");
  engine::types::Register<ChangePasswordPopup>("ChangePasswordPopup");
  engine::types::Register<InfoPopup>("InfoPopup");
}

}  // namespace orvix
