#include "services/identity/device_account_sign_in.h"

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "services/backend/account_backend.h"
#include "services/backend/answer_later.h"

namespace services {
namespace {

constexpr const char* kDeviceName = "Device player";

engine::Task<SignedInAccount> PickAccount(std::shared_ptr<ProviderTokens> tokens) {
  std::string account = tokens->AccountOf(kGoogleProvider);
  std::string idToken = co_await tokens->IdToken(kGoogleProvider, account);
  co_return SignedInAccount{account + "@device.invalid", kDeviceName, std::move(idToken)};
}

}  // namespace

void DeviceAccountSignIn::Configure(AccountSignInConfig) { configured_ = true; }

engine::Task<SignedInAccount> DeviceAccountSignIn::SignIn() { return PickAccount(tokens_); }

bool DeviceGameServices::SignsInBySettings() {
  std::optional<std::string> text = engine::content::ReadText(kSettingsPath);
  if (!text) return false;
  try {
    engine::Value settings = engine::ParseJson(*text);
    const engine::Value* signsIn = settings.Find("signsIn");
    return signsIn && signsIn->IsBool() && signsIn->AsBool();
  } catch (const std::exception& error) {
    engine::LogWarning("{}: {}", kSettingsPath, error.what());
    return false;
  }
}

engine::Task<std::optional<GameServicesUser>> DeviceGameServices::Authenticate() {
  return AnswerLater<std::optional<GameServicesUser>>([this]() -> std::optional<GameServicesUser> {
    signedIn_ = signsIn_;
    if (!signsIn_) return std::nullopt;
    return GameServicesUser{tokens_->AccountOf(kPlayGamesProvider), ""};
  });
}

engine::Task<std::string> DeviceGameServices::RequestServerSideAccess(bool) {
  if (!signedIn_) {
    return AnswerLater<std::string>(
        []() -> std::string { throw std::runtime_error("the game-services player is not signed in"); });
  }
  return tokens_->IdToken(kPlayGamesProvider, tokens_->AccountOf(kPlayGamesProvider));
}

}  // namespace services
