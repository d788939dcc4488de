/*
 * Validates a new account's details and asks Authenticate to create it. CreateClick reports the
 * first failed check in the dialog and otherwise hands the email and password to Create, a
 * coroutine that waits for the answer. A failure shows a message and gives the buttons back, while
 * a success ties the dialog's closing to the InfoPopup. The fields are emptied whenever the dialog
 * is enabled.
 */
#include "framework/online/auth/create_account_popup.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/info_popup.h"

namespace orvix {

void CreateAccountPopup::Reflect(engine::TypeInfo<CreateAccountPopup>& type) {
  type.Base<AccountInputPopup>()
      .Field("emailField", &CreateAccountPopup::emailField)
      .Field("passwordField", &CreateAccountPopup::passwordField)
      .Field("rePasswordField", &CreateAccountPopup::rePasswordField)
      .Field("createButton", &CreateAccountPopup::createButton)
      .Field("backButton", &CreateAccountPopup::backButton)
      .Field("createAccountTerm", &CreateAccountPopup::createAccountTerm)
      .Field("invalidEmailTerm", &CreateAccountPopup::invalidEmailTerm)
      .Field("emailExistTerm", &CreateAccountPopup::emailExistTerm)
      .Field("passwordTooShortTerm", &CreateAccountPopup::passwordTooShortTerm)
      .Field("passwordNotMatchTerm", &CreateAccountPopup::passwordNotMatchTerm)
      .Method("CreateClick", &CreateAccountPopup::CreateClick);
}

CreateAccountPopup* CreateAccountPopup::Show() {
  return BasePopup::Show<CreateAccountPopup>(kPopupName, PopupShowMethod::NO_QUEUE);
}

// Wipes the earlier input as well as the error, so no typed password carries over to the next
// opening.
void CreateAccountPopup::OnEnable() {
  ClearError();
  Clear(emailField);
  Clear(passwordField);
  Clear(rePasswordField);
}

void CreateAccountPopup::Start() { Wire(createButton, &CreateAccountPopup::CreateClick); }

void CreateAccountPopup::CreateClick() {
  std::string email = Typed(emailField);
  std::string password = Typed(passwordField);
  // The first failed check wins: a malformed email with a password that is also too short shows
  // only the email message.
  if (!StringExt::ValidateEmail(email)) {
    SetError(StringExt::ToLocalized(invalidEmailTerm, true));
  } else if (PasswordTooShort(password)) {
    SetError(StringExt::ToLocalized(passwordTooShortTerm, true));
  } else if (password != Typed(rePasswordField)) {
    SetError(StringExt::ToLocalized(passwordNotMatchTerm, true));
  } else {
    Create(std::move(email), std::move(password));
  }
}

engine::Routine CreateAccountPopup::Create(std::string email, std::string password) {
  // Keeps a second click from sending another request while this one is waiting.
  SetButtons(false);
  bool created = true;
  try {
    co_await Authenticate::CreateUserWithEmailAndPassword(std::move(email), std::move(password));
  } catch (const std::exception&) {
    // Whatever the cause, the player is told the address is taken.
    created = false;
  }
  // Another try is possible at once: the typed input stays and both buttons work again.
  if (!created) {
    InfoPopup::Show(StringExt::ToLocalized(emailExistTerm, true));
    SetButtons(true);
    co_return;
  }
  // Closing the news closes the dialog too; until then the dialog stays as it is.
  CloseWith(InfoPopup::Show(StringExt::ToLocalized(createAccountTerm, true)));
}

void CreateAccountPopup::SetButtons(bool interactable) {
  SetInteractable(createButton, interactable);
  SetInteractable(backButton, interactable);
}

}  // namespace orvix
