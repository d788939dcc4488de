#pragma once

#include "framework/startup/boot/boot_step.h"
#include "services/backend/account_backend.h"

namespace orvix {

// An e-mail and password account whose address is not yet proven.
bool NeedsEmailVerification(const services::BackendUser& user);

// Ends with the player's user id: from a signed-in backend account, or, with sign-in off in the build profile, an
// offline id made once and kept.
class AuthenticateUser : public BootStep {
 public:
  static void Reflect(engine::TypeInfo<AuthenticateUser>& type);

  std::string ToString() const override { return "Authenticate User"; }

  // The account service's success: the player's profile takes a new account, and the step completes.
  void OnAuthenticateSuccess(const services::BackendUser& user);

  // Opens the sign-in panel, as the boot scene wires it.
  engine::WiredEvent<> requireAuthEvent;

 protected:
  void OnDestroy() override;
  void OnStep() override;

 private:
  void SignIn();
};

}  // namespace orvix
