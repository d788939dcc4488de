/*
 * Declares the account creation dialog: its input fields, message terms and the coroutine that
 * sends the request.
 */
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/online/auth/account_input_popup.h"

namespace orvix {

// Makes an e-mail account; the server mails the address a link to prove it.
class CreateAccountPopup : public AccountInputPopup {
 public:
  static constexpr const char* kPopupName = "CreateAccount";

  static void Reflect(engine::TypeInfo<CreateAccountPopup>& type);

  static CreateAccountPopup* Show();

  // Runs on each enabling and empties the fields, unlike Start, which only wires the button.
  void OnEnable() override;
  void Start() override;

  void CreateClick();

  engine::Handle<engine::TextField> emailField;
  engine::Handle<engine::TextField> passwordField;
  engine::Handle<engine::TextField> rePasswordField;
  engine::Handle<engine::Button> createButton;
  engine::Handle<engine::Button> backButton;
  std::string createAccountTerm;
  std::string invalidEmailTerm;
  std::string emailExistTerm;
  std::string passwordTooShortTerm;
  std::string passwordNotMatchTerm;

 private:
  // Owns both strings, since it goes on after CreateClick has returned.
  engine::Routine Create(std::string email, std::string password);
  void SetButtons(bool interactable);
};

}  // namespace orvix
