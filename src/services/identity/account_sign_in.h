#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/task.h"

namespace services {

// What the app asks of the device's account sign-in before its first use.
struct AccountSignInConfig {
  bool requestIdToken = false;
  bool requestEmail = false;
  bool requestProfile = false;
  bool forceTokenRefresh = false;
  std::string webClientId;
};

// The account the player picked, with the token the backend takes as proof of it.
struct SignedInAccount {
  std::string email;
  std::string displayName;
  std::string idToken;
};

// The sign-in's own failure: `status` is its status code (the player cancelled, no account, ...).
class AccountSignInError : public std::runtime_error {
 public:
  AccountSignInError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};

// The device's account sign-in (an account picker). Tasks finish on the main thread in a later frame.
class AccountSignIn {
 public:
  virtual ~AccountSignIn() = default;

  virtual bool Configured() const = 0;
  virtual void Configure(AccountSignInConfig config) = 0;
  virtual void SetDebugLogging(bool enabled) = 0;
  // The interactive sign-in; fails with AccountSignInError.
  virtual engine::Task<SignedInAccount> SignIn() = 0;
  virtual void SignOut() = 0;
};

}  // namespace services
