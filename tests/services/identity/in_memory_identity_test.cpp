/*
 * Checks the sign-in services installed on the desktop: account sign-in and game services exist,
 * Apple's does not. Both decline until a test supplies a user, and their answers come some frames
 * after the call.
 */
#include "services/identity/in_memory_identity.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace services {
namespace {

class InMemoryIdentityTest : public testing_support::SceneTest {};

TEST_F(InMemoryIdentityTest, TheDesktopHasNoAppleSignInAndTheOtherStandInsFailUntilTold) {
  EXPECT_TRUE(Identity().accountSignIn);
  EXPECT_TRUE(Identity().gameServices);
  EXPECT_FALSE(Identity().apple);

  InMemoryIdentity identity = InstallInMemoryIdentity();
  // The two refusals differ in form: game services finish with an empty result, account sign-in
  // throws an AccountSignInError carrying a status.
  engine::Task<std::optional<GameServicesUser>> declined = identity.gameServices->Authenticate();
  engine::Task<SignedInAccount> cancelled = identity.accountSignIn->SignIn();
  Frame();
  EXPECT_FALSE(declined.IsDone()) << "answered inside the call";
  Frame(2);
  EXPECT_FALSE(declined.GetResult());
  try {
    cancelled.GetResult();
    ADD_FAILURE() << "the picker has no account";
  } catch (const AccountSignInError& error) {
    EXPECT_EQ(error.status, InMemoryAccountSignIn::kCancelled);
  }

  // Set on the installed object itself, so the next Authenticate finds it. The server code is made
  // from the player's id: "p1" gives "code-p1".
  identity.gameServices->player = GameServicesUser{"p1", "Kim"};
  engine::Task<std::optional<GameServicesUser>> signedIn = identity.gameServices->Authenticate();
  Frame(3);
  EXPECT_EQ(signedIn.GetResult()->userName, "Kim");
  engine::Task<std::string> code = identity.gameServices->RequestServerSideAccess(true);
  Frame(3);
  EXPECT_EQ(code.GetResult(), "code-p1");
}

}  // namespace
}  // namespace services
