/*
 * Checks the in-memory accounts: creating, signing in, linking, signing out, and the codes of
 * refused requests. The calls return tasks that settle as frames run; Await takes the ones
 * expected to succeed, Refusal the ones expected to fail with an AuthError. One accounts_ per test
 * holds the current user, the accounts and the outbox, so the steps inside a test build on each
 * other and their order matters.
 */
#include "services/backend/in_memory_accounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/backend/answer_later_fixture.h"

namespace services {
namespace {

class InMemoryAccountsTest : public AnswerLaterTest {
 protected:
  using AnswerLaterTest::Await;
  // The using line keeps the base overloads visible, which this declaration would otherwise hide.
  // GetResult is called although it yields nothing, because a failed task throws there and would
  // otherwise go unnoticed.
  void Await(engine::Task<> task) {
    Frame(3);
    ASSERT_TRUE(task.IsDone());
    task.GetResult();
  }
  // The backend's code of a refused request.
  template <typename T>
  int Refusal(engine::Task<T> task) {
    // Failed is only expected, not asserted, so a request that succeeded is reported and the
    // function still returns 0. An exception other than AuthError is not caught and fails the
    // test.
    Frame(3);
    EXPECT_TRUE(task.Failed());
    try {
      task.GetResult();
    } catch (const AuthError& error) {
      return error.code;
    }
    return 0;
  }

  InMemoryAccounts accounts_;
};

TEST_F(InMemoryAccountsTest, AnEmailAccountIsUnverifiedUntilToldAndSignsInWithItsPasswordOnly) {
  BackendUser made = Await(accounts_.CreateUserWithEmail("kim@example.com", "secret1"));
  EXPECT_FALSE(made.isAnonymous);
  EXPECT_FALSE(made.emailVerified);
  ASSERT_EQ(made.providers.size(), 1u);
  EXPECT_EQ(made.providers[0].providerId, kPasswordProvider);
  EXPECT_EQ(accounts_.CurrentUser(), made) << "the new account is signed in";
  Await(accounts_.SendEmailVerification());
  EXPECT_EQ(accounts_.outbox, (std::vector<SentAccountMail>{{"verify", "kim@example.com"}}));

  accounts_.SignOut();
  EXPECT_FALSE(accounts_.CurrentUser());
  EXPECT_EQ(Refusal(accounts_.SignInWithEmail("kim@example.com", "wrong!!")),
            static_cast<int>(AuthErrorCode::WrongPassword));
  // Set while nobody is signed in: the flag is kept with the account and shows at its next
  // sign-in, under the same user id.
  accounts_.SetEmailVerified("kim@example.com", true);
  std::optional<BackendUser> back = Await(accounts_.SignInWithEmail("kim@example.com", "secret1"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->userId, made.userId);
  EXPECT_TRUE(back->emailVerified);
}

TEST_F(InMemoryAccountsTest, RefusalsCarryTheBackendsCodes) {
  Await(accounts_.CreateUserWithEmail("kim@example.com", "secret1"));
  EXPECT_EQ(Refusal(accounts_.CreateUserWithEmail("kim@example.com", "secret2")),
            static_cast<int>(AuthErrorCode::EmailAlreadyInUse));
  EXPECT_EQ(Refusal(accounts_.CreateUserWithEmail("not-an-address", "secret2")),
            static_cast<int>(AuthErrorCode::InvalidEmail));
  // Five characters are refused here, while the seven of "secret1" were accepted above.
  EXPECT_EQ(Refusal(accounts_.CreateUserWithEmail("lee@example.com", "12345")),
            static_cast<int>(AuthErrorCode::WeakPassword));
  EXPECT_EQ(Refusal(accounts_.SendPasswordResetEmail("nobody@example.com")),
            static_cast<int>(AuthErrorCode::UserNotFound));
  EXPECT_EQ(Refusal(accounts_.UpdatePassword("short")), static_cast<int>(AuthErrorCode::WeakPassword));
  EXPECT_EQ(Refusal(accounts_.Reauthenticate(Credential::EmailPassword("kim@example.com", "nope123"))),
            static_cast<int>(AuthErrorCode::WrongPassword));
  // Signing out waits until here so that the profile change meets no current user.
  accounts_.SignOut();
  EXPECT_EQ(Refusal(accounts_.UpdateProfile("Kim", "")), static_cast<int>(AuthErrorCode::NotSignedIn));
  // Nothing resets this flag, so the unreachable case comes last.
  accounts_.unreachable = true;
  EXPECT_EQ(Refusal(accounts_.SignInAnonymously()), static_cast<int>(AuthErrorCode::NetworkError));
  EXPECT_TRUE(accounts_.outbox.empty()) << "no mail for a refused request";
}

TEST_F(InMemoryAccountsTest, AProvidersTokenAlwaysReachesTheSameAccountWithTheProvidersProfile) {
  accounts_.KnowProvider(kGoogleProvider, "token-kim", "Kim", "https://photos.example/kim.png", "kim@example.com");
  std::optional<BackendUser> first =
      Await(accounts_.SignInWithCredential(Credential::Provider(kGoogleProvider, "token-kim")));
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isAnonymous);
  EXPECT_EQ(first->providers, (std::vector<ProviderEntry>{{kGoogleProvider, "Kim", "https://photos.example/kim.png"}}));
  EXPECT_EQ(first->displayName, "") << "the account's own name is the service's to set";

  // The guest replaces the provider's user as the current one. Asking again while the guest is
  // signed in gives the same id, not a second guest.
  BackendUser anonymous = Await(accounts_.SignInAnonymously());
  EXPECT_NE(anonymous.userId, first->userId);
  EXPECT_EQ(Await(accounts_.SignInAnonymously()).userId, anonymous.userId) << "still the same guest";
  std::optional<BackendUser> again =
      Await(accounts_.SignInWithCredential(Credential::Provider(kGoogleProvider, "token-kim")));
  EXPECT_EQ(again->userId, first->userId);

  // The credential sign-in above replaced the guest, so a guest is needed again to link from. The
  // token already leads to first's account and is refused; the code that follows has no account
  // yet, so it turns this guest into a lasting one that stays signed in.
  Await(accounts_.SignInAnonymously());
  EXPECT_EQ(Refusal(accounts_.LinkWithCredential(Credential::Provider(kGoogleProvider, "token-kim"))),
            static_cast<int>(AuthErrorCode::ProviderAlreadyLinked));
  std::optional<BackendUser> linked =
      Await(accounts_.LinkWithCredential(Credential::Provider(kPlayGamesProvider, "code-p1")));
  EXPECT_FALSE(linked->isAnonymous);
  EXPECT_EQ(linked->userId, accounts_.CurrentUser()->userId);
}

}  // namespace
}  // namespace services
