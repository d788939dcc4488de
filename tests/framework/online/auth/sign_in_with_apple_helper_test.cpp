/*
 * Checks the Apple sign-in helper against an in-memory Apple service: its nonces, the quick
 * sign-in with an interactive one as fallback, and the user id it stores. A successful sign-in
 * writes Apple's user id to the preferences, and a revoked credential removes it. Tests set the
 * service's answers first, start a sign-in through the helper or through Authenticate, and step
 * frames before reading results.
 */
#include "framework/online/auth/sign_in_with_apple_helper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/sha256.h"
#include "engine/device/preferences.h"
#include "framework/online/auth/apple_auth_updater.h"
#include "framework/online/auth/auth_fixture.h"

namespace auth_test {
namespace {

using orvix::SignInWithAppleHelper;

// Apple sign-in exists only where a platform provides it; here the tests' stand-in does.
class AppleHelperTest : public AuthTest {
 protected:
  void SetUp() override {
    AuthTest::SetUp();
    // Replaces the identity set that the base installed, this time with an Apple sign-in in it.
    identity_ = services::InstallInMemoryIdentity(true);
    // A plain pointer into identity_, which keeps the object alive. It has to be fetched again if
    // identity_ is replaced.
    apple_ = identity_.apple.get();
  }

  services::AppleCredential Credential(std::string userId) {
    return {true, std::move(userId), "identity-token", "auth-code", "kim@example.com"};
  }

  services::InMemoryAppleSignIn* apple_ = nullptr;
};

TEST(AppleNonceTest, RandomStringsUseTheAlphabetAndTheHashIsHexSha256) {
  EXPECT_EQ(SignInWithAppleHelper::charset.size(), 64u);
  std::string nonce = SignInWithAppleHelper::GenerateRandomString(32);
  EXPECT_EQ(nonce.size(), 32u);
  EXPECT_EQ(nonce.find_first_not_of(SignInWithAppleHelper::charset), std::string::npos);
  // The alphabet leaves out the capital W, so it cannot turn up in a nonce.
  EXPECT_EQ(nonce.find('W'), std::string::npos);
  // A length of zero is refused with an exception and does not give an empty nonce.
  EXPECT_THROW(SignInWithAppleHelper::GenerateRandomString(0), std::invalid_argument);

  // The well-known SHA-256 test value for "abc", in lower-case hex.
  EXPECT_EQ(SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Text outside ASCII hashes as well. The length stays the same, since 32 bytes give two hex
  // digits each.
  EXPECT_EQ(SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce("é").size(), 64u);
}

TEST_F(AppleHelperTest, AFailedQuickSignInLeadsToOneInteractiveOneThatSignsIn) {
  // Only the interactive answer is set, so the quick attempt fails and the helper has to fall
  // back.
  apple_->interactiveLogin = Credential("apple-1");
  orvix::Authenticate::Login(orvix::AuthType::Apple);
  Frame(10);
  EXPECT_EQ(apple_->quickLogins, 1);
  EXPECT_EQ(apple_->interactiveLogins, 1);
  EXPECT_EQ(apple_->interactiveOptions, std::vector<int>{3});
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_FALSE(successes[0].isAnonymous);
  EXPECT_EQ(orvix::Authenticate::LinkingEmail(), "kim@example.com");
  EXPECT_EQ(orvix::Authenticate::Credential()->rawNonce.size(), 32u);
  EXPECT_EQ(SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce(orvix::Authenticate::Credential()->rawNonce),
            apple_->nonces.back())
      << "the hash goes to Apple, the raw nonce to the backend";
  EXPECT_EQ(engine::Preferences::Get().GetString(SignInWithAppleHelper::AppleUserIdKey), "apple-1");
}

TEST_F(AppleHelperTest, TheUpdaterIsMadeOnceAndARevokedCredentialIsForgotten) {
  apple_->quickLogin = Credential("apple-1");
  engine::Task<std::optional<services::Credential>> first = SignInWithAppleHelper::GetCredential();
  Frame(3);
  engine::Task<std::optional<services::Credential>> second = SignInWithAppleHelper::GetCredential();
  Frame(3);
  EXPECT_TRUE(first.GetResult());
  EXPECT_TRUE(second.GetResult());
  // The quick sign-in succeeded both times, so the player was never asked.
  EXPECT_EQ(apple_->interactiveLogins, 0);
  // Two sign-ins share one updater in the scene.
  EXPECT_EQ(engine::World::Get().FindComponents<orvix::AppleAuthUpdater>().size(), 1u);
  EXPECT_EQ(engine::Preferences::Get().GetString(SignInWithAppleHelper::AppleUserIdKey), "apple-1");

  // The notice comes while no sign-in runs, and the stored id must go all the same.
  apple_->Revoke("withdrawn");
  Frame(2);
  EXPECT_FALSE(engine::Preferences::Get().HasKey(SignInWithAppleHelper::AppleUserIdKey));
}

TEST_F(AppleHelperTest, ACancelledInteractiveSignInGivesNoCredentialAndStatesForgetRevokedUsers) {
  // Neither a quick nor an interactive answer is set, so both attempts fail and the sign-in ends
  // in one failure without a backend code.
  orvix::Authenticate::Login(orvix::AuthType::Apple);
  Frame(10);
  EXPECT_EQ(failures, std::vector<int>{0});

  // Stored by hand, because no sign-in has succeeded in this test.
  engine::Preferences::Get().SetString(SignInWithAppleHelper::AppleUserIdKey, "apple-1");
  apple_->states["apple-1"] = services::AppleCredentialState::Revoked;
  engine::Task<services::AppleCredentialState> state = SignInWithAppleHelper::CheckCredentialStatusForUserId("apple-1");
  // The service has no state for this id, so the task fails instead of naming a state.
  engine::Task<services::AppleCredentialState> unknown = SignInWithAppleHelper::CheckCredentialStatusForUserId("x");
  Frame(3);
  EXPECT_EQ(state.GetResult(), services::AppleCredentialState::Revoked);
  // Asking for the state is enough to drop a revoked id from the preferences.
  EXPECT_FALSE(engine::Preferences::Get().HasKey(SignInWithAppleHelper::AppleUserIdKey));
  EXPECT_THROW(unknown.GetResult(), std::runtime_error);

  apple_->interactiveLogin = Credential("apple-2");
  engine::Task<std::optional<std::string>> code = SignInWithAppleHelper::GetAuthorizationCode();
  Frame(3);
  EXPECT_EQ(code.GetResult(), "auth-code");
  // The sign-in above made the first manager, and asking for the authorization code made the
  // second.
  EXPECT_EQ(apple_->managersCreated, 2) << "a fresh manager for the code";
}

}  // namespace
}  // namespace auth_test
