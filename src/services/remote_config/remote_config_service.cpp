/*
 * Keeps the one remote configuration service of the process in a slot, and fills it with the local
 * service at the first request if none was installed.
 */
#include "services/remote_config/remote_config_service.h"

#include "engine/core/process_reset.h"
#include "engine/device/data_directory.h"
#include "services/remote_config/local_remote_config.h"

namespace services {
namespace {

std::unique_ptr<RemoteConfigService>& Slot() {
  static engine::ProcessState<std::unique_ptr<RemoteConfigService>> slot;
  return slot.Get();
}

}  // namespace

RemoteConfigService& RemoteConfigBackend() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<LocalRemoteConfig>(LocalRemoteConfig::kDefaultContentPath,
                                               engine::DataDirectory() / LocalRemoteConfig::kStoreFileName);
  }
  return *slot;
}

// Replacing destroys the previous service, so a reference taken earlier from RemoteConfigBackend
// must not be used afterwards.
void SetRemoteConfigBackend(std::unique_ptr<RemoteConfigService> service) { Slot() = std::move(service); }

}  // namespace services
