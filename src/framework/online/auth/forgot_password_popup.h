/*
 * Declares the reset dialog: one address field, its buttons and the request behind them.
 */
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/online/auth/account_input_popup.h"

namespace orvix {

// Asks the server to mail a link that sets a new password.
class ForgotPasswordPopup : public AccountInputPopup {
 public:
  static constexpr const char* kPopupName = "ForgotPasswordPopup";

  static void Reflect(engine::TypeInfo<ForgotPasswordPopup>& type);

  static ForgotPasswordPopup* Show();

  void OnEnable() override;
  void Start() override;

  // Checks only the form of the address; the service's answer comes later, in Reset.
  void ResetClick();

  engine::Handle<engine::TextField> emailField;
  engine::Handle<engine::Button> resetButton;
  engine::Handle<engine::Button> backButton;
  std::string invalidEmailTerm;
  std::string passwordResetTerm;
  std::string emailNotRegisterTerm;

 private:
  // Takes the address by value, as it runs on after the click handler ends.
  engine::Routine Reset(std::string email);
  void SetButtons(bool interactable);
};

}  // namespace orvix
