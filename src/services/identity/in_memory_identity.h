#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/identity/identity.h"

namespace services {

// The account picker with no device behind it: it answers with the account it was given, or fails as cancelled
// by the player. What the app asked is kept in the public members.
class InMemoryAccountSignIn : public AccountSignIn {
 public:
  static constexpr int kCancelled = 12501;

  bool Configured() const override { return config.has_value(); }
  void Configure(AccountSignInConfig config) override { this->config = std::move(config); }
  void SetDebugLogging(bool enabled) override { debugLogging = enabled; }
  engine::Task<SignedInAccount> SignIn() override;
  void SignOut() override { ++signOuts; }

  // The account the picker answers with; none cancels.
  std::optional<SignedInAccount> account;

  std::optional<AccountSignInConfig> config;
  bool debugLogging = false;
  int signIns = 0;
  int signOuts = 0;
};

// The game-services platform with no service behind it: signing in fails until it is told whom to sign in.
class InMemoryGameServices : public GameServicesPlatform {
 public:
  void Activate(std::string webClientId) override;
  engine::Task<std::optional<GameServicesUser>> Authenticate() override;
  // The code names the signed-in player, so that the same player always reaches the same account.
  engine::Task<std::string> RequestServerSideAccess(bool forceRefresh) override;

  // The player a sign-in succeeds with; none fails it.
  std::optional<GameServicesUser> player;

  std::vector<std::string> activations;
  int authentications = 0;
  std::optional<GameServicesUser> signedIn;
};

// Apple sign-in for the tests: each request answers at the manager's next pump with what is set here.
class InMemoryAppleSignIn : public AppleSignInPlatform, public std::enable_shared_from_this<InMemoryAppleSignIn> {
 public:
  std::unique_ptr<AppleSignInManager> CreateManager() override;
  // The revoked notice, delivered by the latest manager at its next pump.
  void Revoke(std::string note);

  // None fails the request with the error beside it.
  std::optional<AppleCredential> quickLogin;
  AppleAuthError quickLoginError{AppleAuthErrorCode::Unknown, "No account on this device"};
  std::optional<AppleCredential> interactiveLogin;
  AppleAuthError interactiveError{AppleAuthErrorCode::Canceled, "The player cancelled"};
  // A user id without a state fails the check.
  std::map<std::string, AppleCredentialState> states;

  int managersCreated = 0;
  int quickLogins = 0;
  int interactiveLogins = 0;
  std::vector<int> interactiveOptions;
  // The hashed nonces of every request, in order.
  std::vector<std::string> nonces;

 private:
  friend class InMemoryAppleManager;
  struct Pending {
    std::vector<std::function<void()>> answers;
    std::function<void(const std::string&)> onRevoked;
  };
  std::shared_ptr<Pending> latest_;
};

}  // namespace services
