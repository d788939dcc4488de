/*
 * Runs account requests against a started server: signing in anonymously, by address or by
 * provider, and then verifying, resetting, linking and editing the account. A sign-in reply
 * carries a token that later calls pass along to act as that account, while mailed links and
 * provider tokens are one-time proofs that are used up when accepted. The tests compare HTTP
 * statuses and the numeric error codes in the replies, and the server's clock is moved by request
 * instead of waiting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "server_fixture.h"

namespace server {
namespace {

class AccountsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    StartServer();
  }

  Reply SignUp(const std::string& email, const std::string& password) {
    return Call("POST", "/auth/signup", {{"email", email}, {"password", password}});
  }
  Reply SignIn(const std::string& email, const std::string& password) {
    return Call("POST", "/auth/signin", {{"email", email}, {"password", password}});
  }
  std::string ProviderToken(const std::string& provider, const std::string& account, const std::string& secret,
                            const std::string& displayName = {}) {
    // A refused request has no idToken, so the caller gets an empty string instead of an
    // exception.
    return Call("POST", "/providers/" + provider + "/token",
                {{"account", account}, {"secret", secret}, {"displayName", displayName}})
        .body.value("idToken", "");
  }
  std::string DataFileBytes() {
    std::string bytes;
    // The data file is read together with its write-ahead log, because recent writes may still
    // stand in the log alone. A file that does not exist adds nothing.
    for (const char* suffix : {"", "-wal"}) {
      std::ifstream in(options.dataFile.string() + suffix, std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
  }
};

TEST_F(AccountsTest, AnAnonymousPlayerIsKnownByItsTokenAndOnlyByIt) {
  Reply signedIn = Call("POST", "/auth/anonymous");
  ASSERT_EQ(signedIn.status, 200);
  std::string token = signedIn.body["token"];
  EXPECT_TRUE(signedIn.body["user"]["isAnonymous"].get<bool>());
  Reply user = Call("GET", "/auth/user", nullptr, token);
  EXPECT_EQ(user.body["user"]["userId"], signedIn.body["user"]["userId"]);

  // A missing token, a made-up one and a real one with a character added are all refused alike,
  // with the same code that a signed-out token gets below.
  for (const std::string& wrong : {std::string(), std::string("not-a-token"), token + "0"}) {
    Reply refused = Call("GET", "/auth/user", nullptr, wrong);
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.ErrorCode(), 19);
  }
  EXPECT_EQ(Call("POST", "/auth/signout", nullptr, token).status, 200);
  EXPECT_EQ(Call("GET", "/auth/user", nullptr, token).ErrorCode(), 19);
}

TEST_F(AccountsTest, SignUpRefusesBadAddressesShortPasswordsAndTakenAddresses) {
  // The cases run in order against one server, so the last address is refused because the one
  // before it took it, and capitals make no difference. The short password comes with a valid
  // address, which shows that it is the password being refused. A code of -1 stands for a reply
  // without an error.
  struct Case {
    std::string email, password;
    int status, code;
  } cases[] = {
      {"no-at-sign", "secret1", 400, 12},      {"a@b", "secret1", 400, 12},
      {"a @b.com", "secret1", 400, 12},        {"a@b.com", "short", 400, 13},
      {"ann@example.com", "secret1", 200, -1}, {"ANN@example.com", "secret2", 409, 11},
  };
  for (const Case& c : cases) {
    Reply reply = SignUp(c.email, c.password);
    EXPECT_EQ(reply.status, c.status) << c.email;
    EXPECT_EQ(reply.ErrorCode(), c.code) << c.email;
  }
  // Broken JSON and a field of the wrong type are both answered with status 400.
  Reply malformed = Send("POST", "/auth/signup", "{\"email\": ");
  EXPECT_EQ(malformed.status, 400);
  EXPECT_EQ(Call("POST", "/auth/signup", {{"email", 5}, {"password", "secret1"}}).status, 400);
}

TEST_F(AccountsTest, AnAddressIsVerifiedByTheMailedLinkOnce) {
  ASSERT_EQ(SignUp("ann@example.com", "secret1").status, 200);
  Reply before = SignIn("ann@example.com", "secret1");
  ASSERT_EQ(before.status, 200);
  // Signing in does not wait for the address to be verified; the reply merely says that it is not.
  EXPECT_FALSE(before.body["user"]["emailVerified"].get<bool>());
  EXPECT_FALSE(before.body["user"]["isAnonymous"].get<bool>());
  EXPECT_EQ(before.body["user"]["providers"][0]["providerId"], "password");

  std::vector<std::string> mails = Mails();
  // One mail in all: the sign-up sent it, and the sign-in added none.
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_NE(mails[0].find("To: ann@example.com\n"), std::string::npos);
  std::string link = LinkPath(mails[0]);
  ASSERT_EQ(link.rfind("/auth/verify?code=", 0), 0u) << mails[0];
  Reply page = Call("GET", link);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.text.find("verified"), std::string::npos);
  // The first visit used up the code, so the same link fails from then on, just as an unknown code
  // does.
  EXPECT_EQ(Call("GET", link).status, 400);
  EXPECT_EQ(Call("GET", "/auth/verify?code=0123").status, 400);

  // The address is matched without regard to case here too. The flag is read from a fresh sign-in.
  EXPECT_TRUE(SignIn("Ann@Example.com", "secret1").body["user"]["emailVerified"].get<bool>());
  EXPECT_EQ(SignIn("ann@example.com", "wrong-one").ErrorCode(), 14);
  EXPECT_EQ(SignIn("bob@example.com", "secret1").ErrorCode(), 15);
}

TEST_F(AccountsTest, AResetLinkSetsANewPasswordAndEndsTheOldSessions) {
  std::string token = SignUp("ann@example.com", "secret1").body["token"];
  EXPECT_EQ(Call("POST", "/auth/reset", {{"email", "bob@example.com"}}).ErrorCode(), 15);
  ASSERT_EQ(Call("POST", "/auth/reset", {{"email", "ann@example.com"}}).status, 200);
  // The newest mail is the reset; the one before it is the verification mail from the sign-up.
  std::string link = LinkPath(Mails().back());
  ASSERT_EQ(link.rfind("/auth/reset?code=", 0), 0u);
  std::string code = link.substr(link.find('=') + 1);
  // Opening the link shows a form and leaves the code unused. The form carries the code back to
  // the confirm address.
  Reply form = Call("GET", link);
  EXPECT_EQ(form.status, 200);
  EXPECT_NE(form.text.find("value=\"" + code + "\""), std::string::npos);
  EXPECT_NE(form.text.find("action=\"/auth/reset/confirm\""), std::string::npos);

  const std::string formType = "application/x-www-form-urlencoded";
  // A password that is too short is refused without using up the code, so the second attempt with
  // the same code succeeds. The third fails because the code is now spent.
  EXPECT_EQ(Send("POST", "/auth/reset/confirm", "code=" + code + "&password=abc", {}, formType).status, 400);
  EXPECT_EQ(Send("POST", "/auth/reset/confirm", "code=" + code + "&password=newsecret", {}, formType).status, 200);
  EXPECT_EQ(Send("POST", "/auth/reset/confirm", "code=" + code + "&password=another1", {}, formType).status, 400);

  EXPECT_EQ(SignIn("ann@example.com", "secret1").ErrorCode(), 14);
  EXPECT_EQ(SignIn("ann@example.com", "newsecret").status, 200);
  // The token from the sign-up was valid until the reset and has been ended by it.
  EXPECT_EQ(Call("GET", "/auth/user", nullptr, token).ErrorCode(), 19);
}

TEST_F(AccountsTest, APasswordChangeNeedsARecentSignIn) {
  std::string token = SignUp("ann@example.com", "secret1").body["token"];
  EXPECT_EQ(Call("POST", "/auth/password", {{"password", "abc"}}, token).ErrorCode(), 13);
  // The sign-up counts as a recent sign-in. The token also outlives this change of password,
  // unlike a reset, and goes on being used below.
  EXPECT_EQ(Call("POST", "/auth/password", {{"password", "secret2"}}, token).status, 200);
  // Once the clock has moved by 600 the sign-in is too old for another change. Reauthenticating
  // with the current password makes the same token recent again; secret1 is refused because it was
  // replaced above.
  Call("POST", "/test/clock", {{"advance", 600}});
  EXPECT_EQ(Call("POST", "/auth/password", {{"password", "secret3"}}, token).ErrorCode(), 17);
  EXPECT_EQ(Call("POST", "/auth/reauthenticate", {{"password", "secret1"}}, token).ErrorCode(), 14);
  EXPECT_EQ(Call("POST", "/auth/reauthenticate", {{"password", "secret2"}}, token).status, 200);
  EXPECT_EQ(Call("POST", "/auth/password", {{"password", "secret3"}}, token).status, 200);
  EXPECT_EQ(SignIn("ann@example.com", "secret3").status, 200);
  // An anonymous account is refused with a code of its own, although its sign-in is fresh.
  EXPECT_EQ(Call("POST", "/auth/password", {{"password", "secret4"}}, Anonymous()).ErrorCode(), 1);
}

TEST_F(AccountsTest, AProviderTokenSignsInOnceToTheSameAccountEachTime) {
  std::string first = ProviderToken("playgames.google.com", "player-7", "device-secret", "Ann");
  ASSERT_FALSE(first.empty());
  // The first request tied player-7 to its secret, so another secret for the same account is
  // refused.
  EXPECT_EQ(Call("POST", "/providers/playgames.google.com/token", {{"account", "player-7"}, {"secret", "other-secret"}})
                .ErrorCode(),
            16);
  // A provider the server does not know is answered with status 400.
  EXPECT_EQ(Call("POST", "/providers/example.org/token", {{"account", "a"}, {"secret", "device-secret"}}).status, 400);

  Json credential = {{"providerId", "playgames.google.com"}, {"idToken", first}};
  Reply signedIn = Call("POST", "/auth/signin/provider", credential);
  ASSERT_EQ(signedIn.status, 200);
  EXPECT_FALSE(signedIn.body["user"]["isAnonymous"].get<bool>());
  EXPECT_EQ(signedIn.body["user"]["providers"][0]["displayName"], "Ann");
  // The token was spent by the sign-in above. A fresh one for the same provider account leads to
  // the same user.
  EXPECT_EQ(Call("POST", "/auth/signin/provider", credential).ErrorCode(), 16);
  Reply again = Call("POST", "/auth/signin/provider",
                     {{"providerId", "playgames.google.com"},
                      {"idToken", ProviderToken("playgames.google.com", "player-7", "device-secret")}});
  EXPECT_EQ(again.body["user"]["userId"], signedIn.body["user"]["userId"]);
  // A token of one provider proves nothing to another.
  EXPECT_EQ(Call("POST", "/auth/signin/provider",
                 {{"providerId", "google.com"},
                  {"idToken", ProviderToken("playgames.google.com", "player-7", "device-secret")}})
                .ErrorCode(),
            16);
}

TEST_F(AccountsTest, LinkingAddsAProviderOrAnAddressToTheSignedInAccount) {
  std::string token = Anonymous();
  // Linking turns the anonymous account into a lasting one and keeps it signed in under the same
  // token.
  Reply linked =
      Call("POST", "/auth/link",
           {{"providerId", "google.com"}, {"idToken", ProviderToken("google.com", "g1", "secret-g1")}}, token);
  ASSERT_EQ(linked.status, 200);
  EXPECT_FALSE(linked.body["user"]["isAnonymous"].get<bool>());
  EXPECT_EQ(linked.body["user"]["providers"][0]["providerId"], "google.com");
  // The provider token is newly issued, so the refusal is about the provider account, which
  // already belongs to another user, and not about a reused token.
  EXPECT_EQ(
      Call("POST", "/auth/link",
           {{"providerId", "google.com"}, {"idToken", ProviderToken("google.com", "g1", "secret-g1")}}, Anonymous())
          .ErrorCode(),
      21);

  // An address is linked through the provider id password and then serves for an ordinary sign-in
  // to the same user. Linking it also sends a mail, as a sign-up does.
  Reply withAddress = Call("POST", "/auth/link",
                           {{"providerId", "password"}, {"email", "ann@example.com"}, {"password", "secret1"}}, token);
  ASSERT_EQ(withAddress.status, 200);
  EXPECT_EQ(withAddress.body["user"]["email"], "ann@example.com");
  EXPECT_EQ(Mails().size(), 1u);
  EXPECT_EQ(SignIn("ann@example.com", "secret1").body["user"]["userId"], linked.body["user"]["userId"]);
  // The @ in the address is written as %40 because it stands in a query string.
  Reply providers = Call("GET", "/auth/providers?email=ann%40example.com", nullptr, token);
  EXPECT_EQ(providers.body["providers"], Json::parse(R"(["google.com", "password"])"));
  EXPECT_EQ(Call("GET", "/auth/providers?email=bob%40example.com", nullptr, token).ErrorCode(), 20);
}

TEST_F(AccountsTest, TheProfileIsTheCallersOwn) {
  std::string token = Anonymous();
  Reply updated =
      Call("POST", "/auth/profile", {{"displayName", "Ann"}, {"photoUrl", "https://example.com/a.png"}}, token);
  EXPECT_EQ(updated.body["user"]["displayName"], "Ann");
  // Read back by a separate request, so the change is known to be stored and not merely echoed.
  EXPECT_EQ(Call("GET", "/auth/user", nullptr, token).body["user"]["photoUrl"], "https://example.com/a.png");
  EXPECT_EQ(Call("POST", "/auth/profile", {{"displayName", 3}}, token).status, 400);
  // The request names no user; the token alone decides whose profile changes, so without one it is
  // refused.
  EXPECT_EQ(Call("POST", "/auth/profile", {{"displayName", "Eve"}}).ErrorCode(), 19);
}

TEST_F(AccountsTest, NeitherTokensNorPasswordsAreKeptInClear) {
  std::string token = SignUp("ann@example.com", "plain-password-1").body["token"];
  std::string bytes = DataFileBytes();
  // Without this the searches below would succeed on an empty string and prove nothing.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(token), std::string::npos);
  EXPECT_EQ(bytes.find("plain-password-1"), std::string::npos);
  // An encoded Argon2id hash starts with this marker, so the password was stored as a hash and
  // these bytes do include the account.
  EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

}  // namespace
}  // namespace server
