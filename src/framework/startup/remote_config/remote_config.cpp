/*
 * Forwards each static read to the one provider held for the process, or answers the caller's
 * default when there is none. Init installs the backend provider and starts it; SetProvider
 * installs another in its place.
 */
#include "framework/startup/remote_config/remote_config.h"

#include "engine/core/process_reset.h"
#include "framework/startup/remote_config/backend_config_provider.h"

namespace orvix {
namespace {

std::unique_ptr<RemoteConfigProvider>& ConfigProvider() {
  static engine::ProcessState<std::unique_ptr<RemoteConfigProvider>> provider;
  return provider.Get();
}

}  // namespace

void RemoteConfig::Init() {
  // Stored before it is started, so reads made during its Init already reach it. Any earlier
  // provider is destroyed.
  ConfigProvider() = std::make_unique<BackendConfigProvider>();
  ConfigProvider()->Init();
}

// Does not call the provider's Init; the caller does that if it is needed. Null brings back plain
// defaults.
void RemoteConfig::SetProvider(std::unique_ptr<RemoteConfigProvider> provider) {
  ConfigProvider() = std::move(provider);
}

// The pointer stays owned here and is valid until Init or SetProvider replaces the provider.
RemoteConfigProvider* RemoteConfig::Provider() { return ConfigProvider().get(); }

std::int32_t RemoteConfig::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Provider() ? Provider()->GetInt(key, defaultValue) : defaultValue;
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t defaultValue) {
  return Provider() ? Provider()->GetLong(key, defaultValue) : defaultValue;
}

double RemoteConfig::GetDouble(const std::string& key, double defaultValue) {
  return Provider() ? Provider()->GetDouble(key, defaultValue) : defaultValue;
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue) {
  return Provider() ? Provider()->GetString(key, std::move(defaultValue)) : defaultValue;
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
  return Provider() ? Provider()->GetBool(key, defaultValue) : defaultValue;
}

}  // namespace orvix
