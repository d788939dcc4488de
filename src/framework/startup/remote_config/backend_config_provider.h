#pragma once

#include <functional>

#include "engine/core/task.h"
#include "framework/startup/remote_config/remote_config_provider.h"
#include "services/remote_config/remote_config_service.h"

namespace orvix {

// How the provider meets the backend start-up, which installs them: `whenReady` runs its argument once the backend
// is ready (at once when it already is), `fetchCompleted` relays the end of a fetch with its result. Until they
// are installed the backend counts as ready and the end of a fetch is told to nobody.
struct RemoteConfigBackendHooks {
  std::function<void(std::function<void()>)> whenReady;
  std::function<void(bool)> fetchCompleted;
};

// The provider over the remote configuration service: fetches and activates once the backend is ready, and reads
// from the activated values. A value that does not read as the asked type gives the caller's default, which then
// becomes the key's in-app default; a key without any value gives the caller's default. A null shared record
// throws std::invalid_argument("defaultValue must not null!").
class BackendConfigProvider : public RemoteConfigProvider {
 public:
  static void SetBackendHooks(RemoteConfigBackendHooks hooks);
  // The app's remote configuration service.
  static services::RemoteConfigService& Instance();

  void Init() override;
  void SetDefault(const std::string& key, engine::Value defaultValue) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
  double GetDouble(const std::string& key, double defaultValue) override;
  std::string GetString(const std::string& key, std::string defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;

 protected:
  void Overlay(const std::string& key, const engine::TypeDesc& type, void* record) override;

 private:
  static engine::Task<> Fetch();
  template <typename T, typename Read>
  T ReadOr(const std::string& key, T defaultValue, Read read);
};

}  // namespace orvix
