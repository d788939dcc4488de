/*
 * Checks the account service's sign-in, linking, password and sign-out operations against
 * in-memory accounts and providers. Sign-ins report through the success and failure events that
 * the fixture records, while password operations and account creation report through the task they
 * return. Work that waits for a provider or the backend needs frames to finish, so tests step some
 * before they read a result.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/online/auth/auth_fixture.h"
#include "logged_errors.h"

namespace auth_test {
namespace {

using orvix::Authenticate;
using orvix::AuthType;

TEST_F(AuthTest, AnonymousSignInLeavesTheCredentialAloneAndAProviderlessKindFailsWithNoCode) {
  Authenticate::Login(AuthType::Anonymous);
  Frame(3);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_TRUE(successes[0].isAnonymous);
  EXPECT_FALSE(Authenticate::Credential());

  // The expectation has to be in place before the call that logs the error.
  testing_support::ExpectLoggedError("Credential of Facebook is not avaiable");
  Authenticate::Login(AuthType::Facebook);
  Frame(3);
  // The sign-in stopped before the backend was asked, so the failure carries 0 and no backend
  // code.
  EXPECT_EQ(failures, std::vector<int>{0});
}

TEST_F(AuthTest, ADeviceAccountSignsInAndTakesItsProvidersNameBeforeTheSuccess) {
  // The token links the two set-up lines: the device account hands it out, and the backend finds
  // the name and photo under it.
  identity_.accountSignIn->account = services::SignedInAccount{"kim@example.com", "Kim", "token-kim"};
  Accounts().KnowProvider(services::kGoogleProvider, "token-kim", "Kim", "https://photos.example/kim.png");
  Authenticate::Login(AuthType::Google);
  Frame(10);
  ASSERT_EQ(successes.size(), 1u);
  // The list holds the user as the event delivered it, so the name must have been set before the
  // event was raised.
  EXPECT_EQ(successes[0].displayName, "Kim");
  EXPECT_EQ(successes[0].photoUrl, "https://photos.example/kim.png");
  EXPECT_EQ(Authenticate::LinkingEmail(), "kim@example.com");
  ASSERT_TRUE(Authenticate::Credential());
  EXPECT_EQ(Authenticate::Credential()->idToken, "token-kim");
  EXPECT_TRUE(identity_.accountSignIn->config->requestIdToken) << "configured before its first use";
}

TEST_F(AuthTest, ACancelledProviderOrAFailedBackendEndsInOneFailureWithTheBackendsCode) {
  testing_support::ExpectLoggedError("GetGoogleCredential - 12501");
  Authenticate::Login(AuthType::Google);
  Frame(5);
  Authenticate::Login(AuthType::PlayGames);  // the game-services stand-in declines by default
  Frame(5);
  // One entry for each attempt. Both providers gave no credential, so the code is 0 both times.
  EXPECT_EQ(failures, (std::vector<int>{0, 0}));
  EXPECT_FALSE(Authenticate::Credential());

  // With a player set, the provider step succeeds and the failure moves on to the backend, which
  // gives its own code.
  identity_.gameServices->player = services::GameServicesUser{"p1", "Kim"};
  Accounts().unreachable = true;
  Authenticate::Login(AuthType::PlayGames);
  Frame(10);
  EXPECT_EQ(failures.back(), static_cast<int>(services::AuthErrorCode::NetworkError));
  EXPECT_TRUE(successes.empty());
}

// The credential sign-in once only logged a backend failure and raised nothing.
TEST_F(AuthTest, ACredentialSignInThatTheBackendRefusesRaisesTheFailure) {
  Authenticate::LoginWithCredential(services::Credential::Provider(services::kGoogleProvider, ""));
  Frame(5);
  EXPECT_EQ(failures, std::vector<int>{static_cast<int>(services::AuthErrorCode::InvalidCredential)});

  // This token was not registered with KnowProvider and still signs in, so a provider profile is
  // not needed for a success.
  Authenticate::LoginWithCredential(services::Credential::Provider(services::kGoogleProvider, "token-lee"));
  Frame(5);
  EXPECT_EQ(successes.size(), 1u);

  testing_support::ExpectLoggedError("Credential is null");
  Authenticate::LoginWithCredential(std::nullopt);
  Frame(5);
  // A null credential is only logged. Code that waits for one of the two events gets neither after
  // such a call.
  EXPECT_EQ(failures.size(), 1u) << "no event for a null credential";
  EXPECT_EQ(successes.size(), 1u);
}

TEST_F(AuthTest, AnUnverifiedEmailFailsWith74AndStaysSignedIn) {
  MakeEmailAccount("kim@example.com", "secret1", false);
  Authenticate::LoginWithEmail("kim@example.com", "secret1");
  Frame(5);
  // This code belongs to the service and not to the backend's error codes, because the backend
  // itself accepted the password.
  EXPECT_EQ(failures, std::vector<int>{Authenticate::kEmailNotVerified});
  EXPECT_TRUE(successes.empty());
  // The user stays current after the failure, so a failure event does not prove that nobody is
  // signed in.
  ASSERT_TRUE(Accounts().CurrentUser());
  EXPECT_EQ(Accounts().CurrentUser()->email, "kim@example.com");

  Accounts().SetEmailVerified("kim@example.com", true);
  // Both sign-ins start in the same frame, and each still reports its own outcome: one wrong
  // password and one success.
  Authenticate::LoginWithEmail("kim@example.com", "wrong12");
  Authenticate::LoginWithEmail("kim@example.com", "secret1");
  Frame(5);
  EXPECT_EQ(failures.back(), static_cast<int>(services::AuthErrorCode::WrongPassword));
  EXPECT_EQ(successes.size(), 1u);
}

TEST_F(AuthTest, PasswordOperationsReportTheBackendsAnswer) {
  MakeEmailAccount("kim@example.com", "secret1", true);
  Authenticate::LoginWithEmail("kim@example.com", "secret1");
  Frame(5);
  engine::Task<> wrong = Authenticate::ReauthenticateWithPassword("nope123");
  engine::Task<orvix::UpdatePasswordResult> weak = Authenticate::UpdatePasswordAsync("12345");
  Frame(5);
  // The two operations report errors differently. Reauthentication throws when its result is read,
  // while a password update returns a result with a success flag and the backend's code as text.
  EXPECT_THROW(wrong.GetResult(), services::AuthError);
  EXPECT_FALSE(weak.GetResult().success);
  EXPECT_EQ(weak.GetResult().error, "13");

  engine::Task<orvix::UpdatePasswordResult> changed = Authenticate::UpdatePasswordAsync("better1");
  engine::Task<> reset = Authenticate::SendPasswordResetEmail("kim@example.com");
  engine::Task<> nobody = Authenticate::SendPasswordResetEmail("nobody@example.com");
  Frame(5);
  EXPECT_TRUE(changed.GetResult().success);
  EXPECT_EQ(changed.GetResult().error, "");
  // Reading the result is the check: a failed task would throw here and fail the test.
  reset.GetResult();
  EXPECT_THROW(nobody.GetResult(), services::AuthError);
  // The unknown address was asked for last, yet the newest mail is the reset for the known one.
  EXPECT_EQ(Accounts().outbox.back().kind, "reset");
}

TEST_F(AuthTest, CreatingAnAccountSendsTheVerificationMail) {
  engine::Task<services::BackendUser> made = Authenticate::CreateUserWithEmailAndPassword("kim@example.com", "secret1");
  Frame(8);
  EXPECT_EQ(made.GetResult().email, "kim@example.com");
  // The service sends the verification mail as part of creating the account, without a second
  // call.
  EXPECT_EQ(Accounts().outbox, (std::vector<services::SentAccountMail>{{"verify", "kim@example.com"}}));
  // The new user is handed back only through the task, so listeners to the sign-in event do not
  // hear of it.
  EXPECT_TRUE(successes.empty()) << "no event";
}

TEST_F(AuthTest, OneLinkRunsAtATimeAndTheAnonymousKindCannotBeLinked) {
  // Throws from the call itself and not through a task, so a caller has to be ready for it right
  // there.
  EXPECT_THROW(Authenticate::LinkAccount(AuthType::Google), std::logic_error) << "nobody signed in";
  Authenticate::Login(AuthType::Anonymous);
  Frame(3);
  EXPECT_THROW(Authenticate::LinkAccount(AuthType::Anonymous), std::invalid_argument);
  // A refused request must not leave the linking flag set, since a link that seems to run makes
  // later requests do nothing.
  EXPECT_FALSE(Authenticate::Linking());

  std::vector<services::BackendUser> linked;
  Authenticate::linkAccountSuccess().Add([&linked](const services::BackendUser& user) { linked.push_back(user); });
  identity_.accountSignIn->account = services::SignedInAccount{"kim@example.com", "Kim", "token-kim"};
  Authenticate::LinkAccount(AuthType::Google);
  // Made while the first link still runs, so it is dropped without an error: one event and one
  // provider sign-in in the end.
  Authenticate::LinkAccount(AuthType::Google);
  EXPECT_TRUE(Authenticate::Linking());
  Frame(10);
  EXPECT_FALSE(Authenticate::Linking());
  ASSERT_EQ(linked.size(), 1u);
  // The guest is no longer anonymous once a provider is linked.
  EXPECT_FALSE(linked[0].isAnonymous);
  EXPECT_EQ(identity_.accountSignIn->signIns, 1);
}

TEST_F(AuthTest, SignOutAlsoLeavesTheDeviceAccountAndDeletingFailsAfterASecond) {
  Authenticate::Login(AuthType::Anonymous);
  Frame(3);
  Authenticate::Logout();
  // Holds without stepping a frame, because signing out takes effect within the call.
  EXPECT_FALSE(Accounts().CurrentUser());
  // The device account is signed out even though this user was a guest and never used it.
  EXPECT_EQ(identity_.accountSignIn->signOuts, 1);

  engine::Task<bool> deleting = Authenticate::DeleteAccount();
  Frame(50);
  // The task takes about a second: it still runs after 50 frames and has ended after 70.
  EXPECT_FALSE(deleting.IsDone());
  Frame(20);
  ASSERT_TRUE(deleting.Failed());
  EXPECT_THROW(deleting.GetResult(), std::runtime_error);
}

TEST_F(AuthTest, TheSocialUserComesFromTheGameServicesPlatform) {
  // No player is set yet, so the game services decline. The task then fails instead of returning
  // an empty user.
  engine::Task<services::GameServicesUser> declined = Authenticate::LoadSocialUser();
  Frame(5);
  EXPECT_TRUE(declined.Failed());
  EXPECT_THROW(declined.GetResult(), std::runtime_error);

  identity_.gameServices->player = services::GameServicesUser{"p1", "Kim"};
  engine::Task<services::GameServicesUser> loaded = Authenticate::LoadSocialUser();
  Frame(5);
  EXPECT_EQ(loaded.GetResult().userName, "Kim");
  EXPECT_EQ(identity_.gameServices->activations.back(), "WEB_CLIENTID");
}

}  // namespace
}  // namespace auth_test
