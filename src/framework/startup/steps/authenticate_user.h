#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/startup/boot/boot_step.h"

namespace orvix {

// The backend account as the sign-in step reads it.
struct SignedInUser {
  std::string userId;
  std::string displayName;
  bool isAnonymous = true;
  bool isEmailVerified = false;
  std::vector<std::string> providerIds;

  // An e-mail and password account whose address is not yet proven.
  bool NeedsEmailVerification() const;
};

// Ends with the player's user id: from a signed-in backend account, or, with sign-in off in the build profile, an
// offline id made once and kept.
class AuthenticateUser : public BootStep {
 public:
  using UserReader = std::function<std::optional<SignedInUser>()>;

  static void Reflect(engine::TypeInfo<AuthenticateUser>& type);

  // Who reads the backend's signed-in user; until the account service installs one, nobody is signed in.
  static void SetCurrentUserReader(UserReader reader);

  std::string ToString() const override { return "Authenticate User"; }

  // The account service's success: the player's profile takes a new account, and the step completes.
  void OnAuthenticateSuccess(const SignedInUser& user);

  // Opens the sign-in panel, as the boot scene wires it.
  engine::WiredEvent<> requireAuthEvent;

 protected:
  void OnStep() override;

 private:
  void SignIn();
};

}  // namespace orvix
