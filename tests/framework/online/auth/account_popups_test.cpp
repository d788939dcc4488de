/*
 * Drives the dialogs for e-mail sign-in, new accounts, password resets and password changes as a
 * player would, by filling fields and clicking buttons. Input mistakes show in the dialog's own
 * error text, while the outcome of a request shows in an info popup. After a click the tests let
 * frames pass, so that the in-memory accounts can answer and animations can end, then read the
 * popup and close it before the next step.
 */
#include <gtest/gtest.h>

#include "framework/online/auth/auth_panel_fixture.h"
#include "framework/online/auth/change_password_popup.h"
#include "framework/online/auth/create_account_popup.h"
#include "framework/online/auth/forgot_password_popup.h"
#include "framework/online/auth/info_popup.h"
#include "framework/online/auth/sign_in_by_email_popup.h"

namespace auth_test {
namespace {

using orvix::InfoPopup;
using orvix::SignInByEmailPopup;

class AccountPopupsTest : public AuthPanelTest {
 protected:
  void SetUp() override {
    AuthPanelTest::SetUp();
    // Written before the panel is shown, because a first Show() would otherwise start a silent
    // sign-in at once and add its event to the recorded ones.
    WriteContent("settings/auth.json", R"({"silentSignIn": false})");
    Node().Show();
    Frame();
  }
  template <typename T>
  T& ShowPopup() {
    T* popup = T::Show();
    Settle();
    return *popup;
  }
  // Gives an empty string when no info popup is open, so a missing popup fails the comparison
  // instead of dereferencing null.
  std::string Info() {
    InfoPopup* info = Open<InfoPopup>();
    return info ? Shown(info->infoText) : "";
  }
  // Needs an open info popup, so tests call it after Info() has returned the expected text.
  void CloseInfo() {
    Open<InfoPopup>()->Hide();
    Settle();
  }
};

TEST_F(AccountPopupsTest, TypingMistakesShowForThreeSecondsAfterTheLatestAndStartNoSignIn) {
  SignInByEmailPopup& popup = ShowPopup<SignInByEmailPopup>();
  Type(popup.emailField, "kim@");
  Click(popup.signInButton->Owner());
  EXPECT_EQ(Shown(popup.errorText), "Please enter a valid e-mail address.");
  Frame(120);
  Type(popup.emailField, "kim@example.com");
  Click(popup.signInButton->Owner());
  EXPECT_EQ(Shown(popup.errorText), "Please enter your password.");
  // This is 240 frames after the first error. Three seconds fit into 185 frames, as the last check
  // shows, so a timer left over from the first error would have cleared the text by now.
  Frame(120);
  EXPECT_EQ(Shown(popup.errorText), "Please enter your password.") << "the second error restarted the 3 s";
  Frame(65);
  EXPECT_EQ(Shown(popup.errorText), "");
  // Neither event was raised, so both mistakes were caught before any sign-in began.
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(failures.empty());
}

// The sign-in button once stayed clickable while its sign-in ran, and a closed dialog still heard the answer.
TEST_F(AccountPopupsTest, SignInWaitsForItsAnswerAndAClosedDialogHearsNoMore) {
  MakeEmailAccount("kim@example.com", "secret1", false);
  SignInByEmailPopup& popup = ShowPopup<SignInByEmailPopup>();
  Type(popup.emailField, "kim@example.com");
  Type(popup.passwordField, "secret1");
  Click(popup.signInButton->Owner());
  // Checked before any frame passes: the click itself must disable the button, or a second click
  // could start another sign-in.
  EXPECT_FALSE(popup.signInButton->IsInteractable());
  Settle();
  EXPECT_EQ(Info(), "Please confirm your e-mail address first: open the link we sent you.");
  EXPECT_TRUE(popup.signInButton->IsInteractable());
  EXPECT_TRUE(Open<SignInByEmailPopup>()) << "the dialog stays";
  CloseInfo();

  int backs = 0;
  popup.onBack = [&backs] { ++backs; };
  Type(popup.passwordField, "wrong12");
  Click(popup.signInButton->Owner());
  // Hidden in the same frame as the click, so that the answer arrives after the dialog was closed.
  popup.Hide();
  Settle();
  EXPECT_EQ(backs, 1);
  // One failure is from the unconfirmed address above, the other from the wrong password.
  EXPECT_EQ(failures.size(), 2u) << "the service answered";
  EXPECT_FALSE(Open<InfoPopup>()) << "but nobody listened for the closed dialog";
}

TEST_F(AccountPopupsTest, ANewAccountNeedsAGoodPasswordAndClosingTheNewsClosesTheDialog) {
  orvix::CreateAccountPopup& popup = ShowPopup<orvix::CreateAccountPopup>();
  Type(popup.emailField, "kim@example.com");
  // Five characters, one too few. Both fields match, so only the length rule can refuse them.
  Type(popup.passwordField, "12345");
  Type(popup.rePasswordField, "12345");
  Click(popup.createButton->Owner());
  EXPECT_EQ(Shown(popup.errorText), "The password needs at least 6 characters.");
  // Only the first field changes. The length is now enough, and the mismatch of 123456 and 12345
  // is what remains.
  Type(popup.passwordField, "123456");
  Click(popup.createButton->Owner());
  EXPECT_EQ(Shown(popup.errorText), "The passwords do not match.");

  Type(popup.rePasswordField, "123456");
  Click(popup.createButton->Owner());
  EXPECT_FALSE(popup.backButton->IsInteractable()) << "no way back while the request runs";
  Settle();
  EXPECT_EQ(Info(), "Account created! Open the link we sent to your e-mail address to confirm it.");
  EXPECT_EQ(Accounts().outbox.size(), 1u);
  CloseInfo();
  // Hiding the info popup after a success also closes the dialog beneath it. After a refusal the
  // dialog stays open for another try.
  EXPECT_FALSE(Open<orvix::CreateAccountPopup>());

  orvix::CreateAccountPopup& again = ShowPopup<orvix::CreateAccountPopup>();
  EXPECT_EQ(again.emailField->GetText(), "") << "a new dialog starts empty";
  // The address now belongs to the account made above, so this valid input gets past the dialog's
  // own checks and is refused by the backend.
  Type(again.emailField, "kim@example.com");
  Type(again.passwordField, "abcdef");
  Type(again.rePasswordField, "abcdef");
  Click(again.createButton->Owner());
  Settle();
  EXPECT_EQ(Info(), "This e-mail address cannot be used. It may already have an account.");
  EXPECT_TRUE(again.createButton->IsInteractable());
}

TEST_F(AccountPopupsTest, AResetMailGoesOnlyToAKnownAddress) {
  MakeEmailAccount("kim@example.com", "secret1", true);
  orvix::ForgotPasswordPopup& popup = ShowPopup<orvix::ForgotPasswordPopup>();
  Type(popup.emailField, "lee@example.com");
  Click(popup.resetButton->Owner());
  Settle();
  EXPECT_EQ(Info(), "There is no account with this e-mail address.");
  EXPECT_TRUE(popup.resetButton->IsInteractable());
  CloseInfo();

  // The same dialog is used again, since a refusal leaves it open with its button enabled.
  Type(popup.emailField, "kim@example.com");
  Click(popup.resetButton->Owner());
  Settle();
  EXPECT_EQ(Info(), "We sent you a link to choose a new password.");
  EXPECT_EQ(Accounts().outbox.back(), (services::SentAccountMail{"reset", "kim@example.com"}));
  CloseInfo();
  EXPECT_FALSE(Open<orvix::ForgotPasswordPopup>());
}

TEST_F(AccountPopupsTest, AChangeNeedsTheOldPasswordAndShowsTheBackendsCodeWhenRefused) {
  MakeEmailAccount("kim@example.com", "secret1", true);
  // A password change acts on the signed-in user, and MakeEmailAccount leaves nobody signed in.
  orvix::Authenticate::LoginWithEmail("kim@example.com", "secret1");
  Frame(5);
  orvix::ChangePasswordPopup& popup = ShowPopup<orvix::ChangePasswordPopup>();
  // The new passwords match and are long enough, so the old one is the only reason for a refusal.
  Type(popup.oldPasswordField, "wrong12");
  Type(popup.newPasswordField, "better1");
  Type(popup.confirmPasswordField, "better1");
  Click(popup.changeButton->Owner());
  Settle();
  EXPECT_EQ(Info(), "The current password is not correct.");
  EXPECT_TRUE(popup.changeButton->IsInteractable());
  CloseInfo();

  // Only the old password is typed again. The other two fields keep their text after a refusal.
  Type(popup.oldPasswordField, "secret1");
  Click(popup.changeButton->Owner());
  Frame(3);  // the old password is proven; the new one then meets a lost connection
  Accounts().unreachable = true;
  Settle();
  // The message ends with the backend's code in brackets, here the one for a lost connection.
  EXPECT_EQ(Info(), "The password could not be changed. [30]");
  EXPECT_TRUE(popup.backButton->IsInteractable());
  CloseInfo();

  Accounts().unreachable = false;
  // The fields still hold the values of the last try. The old password is still right, because the
  // failed change left it in place.
  Click(popup.changeButton->Owner());
  Settle();
  EXPECT_EQ(Info(), "Your password has been changed.");
  EXPECT_FALSE(Open<orvix::ChangePasswordPopup>());
}

}  // namespace
}  // namespace auth_test
