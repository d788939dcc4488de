#pragma once

#include <memory>

#include "services/identity/account_sign_in.h"
#include "services/identity/apple_sign_in.h"
#include "services/identity/game_services.h"

namespace services {

class InMemoryAccountSignIn;
class InMemoryAppleSignIn;
class InMemoryGameServices;

// The device's sign-in providers. A provider the platform lacks is empty: on this desktop Apple sign-in.
struct IdentityServices {
  std::shared_ptr<AccountSignIn> accountSignIn;
  std::shared_ptr<GameServicesPlatform> gameServices;
  std::shared_ptr<AppleSignInPlatform> apple;
};

// The in-memory stand-ins until others are installed.
const IdentityServices& Identity();
void SetIdentity(IdentityServices services);

// Fresh stand-ins, installed; Apple sign-in only when asked for. Their parts are kept here for those who steer them.
struct InMemoryIdentity {
  std::shared_ptr<InMemoryAccountSignIn> accountSignIn;
  std::shared_ptr<InMemoryGameServices> gameServices;
  std::shared_ptr<InMemoryAppleSignIn> apple;
};
InMemoryIdentity InstallInMemoryIdentity(bool withApple = false);

}  // namespace services
