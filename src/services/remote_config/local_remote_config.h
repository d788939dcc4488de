#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/remote_config/remote_config_service.h"

namespace services {

// The local stand-in for the remote configuration: a fetch reads the values of a content file (a JSON object of
// keys and values) and answers two frames later; activated values are kept in a file of the data folder, so that
// the next run reads them before its first fetch.
class LocalRemoteConfig : public RemoteConfigService {
 public:
  static constexpr const char* kDefaultContentPath = "settings/remote_config.json";
  static constexpr const char* kStoreFileName = "remote_config.json";

  // Reads the values activated in an earlier run from storePath; an unreadable file is a warning and no values.
  LocalRemoteConfig(std::string contentPath, std::filesystem::path storePath);
  ~LocalRemoteConfig() override { *alive_ = false; }

  engine::Task<bool> FetchAndActivate() override;
  std::optional<RemoteConfigValue> GetValue(std::string_view key) const override;
  void SetDefaults(Defaults defaults) override;

 protected:
  // The fetched values, a JSON object of keys and values; answered in a later frame, failing when unreachable.
  virtual engine::Task<engine::Value> FetchValues() const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  static engine::Task<bool> Fetch(LocalRemoteConfig* self, std::shared_ptr<bool> alive);
  bool Activate(Texts fetched);
  void LoadStored();

  std::string contentPath_;
  std::filesystem::path storePath_;
  Texts activated_;
  Texts defaults_;
  // Tells a fetch still waiting for its answer that this service has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
