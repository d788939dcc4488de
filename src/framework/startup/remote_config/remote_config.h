#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/startup/remote_config/remote_config_provider.h"

namespace orvix {

// Typed reads of the operator's tuning values, each with the caller's default. Before Init every read answers
// that default.
class RemoteConfig {
 public:
  // Starts the backend provider: it fetches and activates the remote values once the backend is ready.
  static void Init();
  // For builds and tests that choose their own provider.
  static void SetProvider(std::unique_ptr<RemoteConfigProvider> provider);
  static RemoteConfigProvider* Provider();

  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
  static double GetDouble(const std::string& key, double defaultValue);
  static std::string GetString(const std::string& key, std::string defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);

  template <typename T>
  static T Get(const std::string& key, T defaultValue) {
    RemoteConfigProvider* provider = Provider();
    return provider ? provider->Get(key, std::move(defaultValue)) : std::move(defaultValue);
  }
  template <typename T>
  static T GetObject(const std::string& key, T defaultValue) {
    return Get(key, std::move(defaultValue));
  }
};

}  // namespace orvix
