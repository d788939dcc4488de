#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/value.h"
#include "services/remote_config/remote_config_value.h"

namespace services {

// The operator's remote configuration: values fetched from the remote side and activated, so that reads answer at
// once from what was last activated (in this run or an earlier one), never waiting for a fetch.
class RemoteConfigService {
 public:
  using Defaults = std::vector<std::pair<std::string, engine::Value>>;

  virtual ~RemoteConfigService() = default;

  // Fetches the latest values and activates them; true when the activated values changed. Finishes on the main
  // thread in a later frame; fails when the remote side cannot be reached.
  virtual engine::Task<bool> FetchAndActivate() = 0;
  // The activated value of a key, else its in-app default, else none.
  virtual std::optional<RemoteConfigValue> GetValue(std::string_view key) const = 0;
  // In-app defaults, answered for keys that have no activated value; a key given again takes the new default.
  virtual void SetDefaults(Defaults defaults) = 0;
};

// The service the app uses: the local stand-in until another is installed.
RemoteConfigService& RemoteConfigBackend();
void SetRemoteConfigBackend(std::unique_ptr<RemoteConfigService> service);

}  // namespace services
