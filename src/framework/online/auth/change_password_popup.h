/*
 * Declares the password dialog's inputs, its message terms and the two-step flow behind its
 * button.
 */
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/online/auth/account_input_popup.h"

namespace orvix {

// Changes the signed-in player's password once the old one is proven.
class ChangePasswordPopup : public AccountInputPopup {
 public:
  static constexpr const char* kPopupName = "ChangePassword";

  static void Reflect(engine::TypeInfo<ChangePasswordPopup>& type);

  static ChangePasswordPopup* Show();

  void Start() override;

  void ChangeClick();

  engine::Handle<engine::TextField> oldPasswordField;
  engine::Handle<engine::TextField> newPasswordField;
  engine::Handle<engine::TextField> confirmPasswordField;
  engine::Handle<engine::Button> changeButton;
  engine::Handle<engine::Button> backButton;
  // The terms are localization keys, turned into text only when a message is shown.
  std::string passwordNotCorrectTerm;
  std::string passwordTooShortTerm;
  std::string passwordNotMatchTerm;
  std::string changePasswordFailedTerm;
  std::string changePasswordSuccessTerm;

 private:
  // Takes its strings by value because the coroutine outlives the click that starts it, and
  // references to the caller's locals would dangle.
  engine::Routine Change(std::string oldPassword, std::string newPassword);
  void SetButtons(bool interactable);
};

}  // namespace orvix
