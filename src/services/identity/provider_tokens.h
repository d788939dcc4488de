#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/task.h"

namespace services::http {
class ServerConnection;
}

namespace services {

// The device's stand-in accounts of the sign-in providers, proved to the game server: each account has a random
// secret kept in a file of the data folder that only its user can read; the server registers it at the first
// call and takes a single-use sign-in token in exchange for it afterwards.
class ProviderTokens {
 public:
  static constexpr const char* kFileName = "device_accounts.json";

  ProviderTokens(std::shared_ptr<http::ServerConnection> connection, std::filesystem::path path);

  // The device's own account name for a provider, made once and kept.
  std::string AccountOf(const std::string& providerId);
  // A sign-in token of the provider for that account; fails with AccountSignInError when the server refuses.
  engine::Task<std::string> IdToken(std::string providerId, std::string account);

 private:
  std::string SecretOf(const std::string& providerId, const std::string& account);
  std::string Kept(const std::string& key, int randomBytes);

  std::shared_ptr<http::ServerConnection> connection_;
  std::filesystem::path path_;
};

}  // namespace services
