#pragma once

#include <memory>

#include "services/identity/account_sign_in.h"
#include "services/identity/game_services.h"
#include "services/identity/provider_tokens.h"

namespace services {

// The device's account picker as a stand-in: it always picks the device's one account, proved to the game server
// by that account's kept secret.
class DeviceAccountSignIn : public AccountSignIn {
 public:
  explicit DeviceAccountSignIn(std::shared_ptr<ProviderTokens> tokens) : tokens_(std::move(tokens)) {}

  bool Configured() const override { return configured_; }
  void Configure(AccountSignInConfig config) override;
  void SetDebugLogging(bool) override {}
  engine::Task<SignedInAccount> SignIn() override;
  void SignOut() override {}

 private:
  std::shared_ptr<ProviderTokens> tokens_;
  bool configured_ = false;
};

// The platform's game-services sign-in as a stand-in. By default it declines, as on a device without the
// game-services app, so that the game asks for the player's first name; `signsIn` makes it sign the device's
// game-services account in.
class DeviceGameServices : public GameServicesPlatform {
 public:
  static constexpr const char* kSettingsPath = "settings/game_services.json";

  DeviceGameServices(std::shared_ptr<ProviderTokens> tokens, bool signsIn)
      : tokens_(std::move(tokens)), signsIn_(signsIn) {}
  // Whether the settings file lets the stand-in sign in; a missing or unreadable file keeps it declining.
  static bool SignsInBySettings();

  void Activate(std::string) override {}
  engine::Task<std::optional<GameServicesUser>> Authenticate() override;
  engine::Task<std::string> RequestServerSideAccess(bool forceRefresh) override;

 private:
  std::shared_ptr<ProviderTokens> tokens_;
  bool signsIn_;
  bool signedIn_ = false;
};

}  // namespace services
