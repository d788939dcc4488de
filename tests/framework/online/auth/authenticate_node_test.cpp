/*
 * Checks when the sign-in panel starts a sign-in by itself and when its buttons are visible. The
 * fixture counts the panel's start, failure and success events, and the tests compare these counts
 * with the visibility after some frames. What the panel does on its own depends on a stored
 * first-launch flag, the silent sign-in setting and its game-services switch, so tests set these
 * before Show().
 */
#include <gtest/gtest.h>

#include "engine/device/preferences.h"
#include "framework/online/auth/auth_panel_fixture.h"
#include "framework/online/auth/sign_in_by_email_popup.h"

namespace auth_test {
namespace {

using orvix::AuthenticateNode;

class AuthenticateNodeTest : public AuthPanelTest {
 protected:
  void SetUp() override {
    AuthPanelTest::SetUp();
    Node().doAuth.Add([this] { ++started; });
    Node().authFailed.Add([this] { ++failed; });
    Node().authSuccess.Add([this] { ++succeeded; });
  }
  int started = 0, failed = 0, succeeded = 0;
};

TEST_F(AuthenticateNodeTest, AFirstLaunchSignsInSilentlyAndOnlyOnce) {
  Node().Show();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(MethodsShown()) << "hidden again within the same call";
  // The default of 1 is what a missing key would give, so reading 0 proves that the flag was
  // stored.
  EXPECT_EQ(engine::Preferences::Get().GetInt(AuthenticateNode::kFirstAuth, 1), 0);
  Frame(5);
  EXPECT_EQ(succeeded, 1);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_TRUE(successes[0].isAnonymous);

  // Hides and shows the panel again, as a later visit would. The stored flag now keeps it from
  // signing in.
  Node().Owner().SetActive(false);
  Node().Show();
  Frame(5);
  EXPECT_EQ(started, 1) << "no second silent sign-in";
  EXPECT_TRUE(MethodsShown());
  EXPECT_TRUE(Find("Canvas/SignIn/Methods/Panel/Body/Guest")->ActiveInHierarchy());
}

TEST_F(AuthenticateNodeTest, AFailedGameServicesSignInFallsBackToAnonymousOnce) {
  // Clears the first-launch flag, so that the automatic start comes from the game-services switch
  // alone.
  engine::Preferences::Get().SetInt(AuthenticateNode::kFirstAuth, 0);
  Node().autoLoginPlayGames = true;
  Node().Show();
  Frame(8);
  EXPECT_EQ(started, 2) << "the game services, then a guest";
  // The declined game services are not reported as a failure, because the guest sign-in that
  // follows succeeds.
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(succeeded, 1);

  Accounts().SignOut();
  // The game services still decline, and now the guest sign-in cannot reach the backend either.
  Accounts().unreachable = true;
  Node().Owner().SetActive(false);
  Node().Show();
  Frame(10);
  // Two more starts on top of the first two. Only the end of the whole chain counts as a failure,
  // hence one and not two.
  EXPECT_EQ(started, 4);
  EXPECT_EQ(failed, 1) << "the fallback failed too";
  EXPECT_TRUE(MethodsShown());
}

TEST_F(AuthenticateNodeTest, WithSilentSignInOffTheButtonsWaitAndAFailureBringsThemBack) {
  WriteContent("settings/auth.json", R"({"silentSignIn": false})");
  Node().Show();
  Frame(5);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(MethodsShown());

  Click(*Find("Canvas/SignIn/Methods/Panel/Body/Games"));
  EXPECT_FALSE(MethodsShown());
  Frame(5);
  // The game services decline by default, and with a button click no guest sign-in follows.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(MethodsShown());

  Click(*Find("Canvas/SignIn/Methods/Panel/Body/Guest"));
  Frame(5);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(MethodsShown());
}

TEST_F(AuthenticateNodeTest, TheEmailDialogHidesTheButtonsUntilThePlayerComesBack) {
  WriteContent("settings/auth.json", R"({"silentSignIn": false})");
  Node().Show();
  Frame();
  Click(*Find("Canvas/SignIn/Methods/Panel/Body/Email"));
  Settle();
  orvix::SignInByEmailPopup* popup = Open<orvix::SignInByEmailPopup>();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(MethodsShown());
  // Closing the dialog without signing in is how the player comes back to the buttons.
  popup->Hide();
  Settle();
  EXPECT_FALSE(Open<orvix::SignInByEmailPopup>());
  EXPECT_TRUE(MethodsShown());

  MakeEmailAccount("kim@example.com", "secret1", true);
  Click(*Find("Canvas/SignIn/Methods/Panel/Body/Email"));
  Settle();
  // Looked up again, because the click opened a new dialog after the first was closed.
  popup = Open<orvix::SignInByEmailPopup>();
  Type(popup->emailField, "kim@example.com");
  Type(popup->passwordField, "secret1");
  Click(popup->signInButton->Owner());
  Settle();
  EXPECT_FALSE(Open<orvix::SignInByEmailPopup>());
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(MethodsShown()) << "a success does not bring the buttons back";
}

}  // namespace
}  // namespace auth_test
