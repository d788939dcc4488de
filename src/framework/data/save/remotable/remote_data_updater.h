#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/event.h"
#include "framework/online/cloud/base_remote_data.h"
#include "framework/online/cloud/base_remote_data_updater.h"
#include "framework/online/cloud/remote_data_manager.h"

namespace orvix {

// The link through which a saved part hears that the remote record of type T has been read or newly created.
// An updater is registered with the remote-data service as it is made and kept there for good.
template <typename T>
class RemoteDataUpdater : public remotedata::BaseRemoteDataUpdater {
 public:
  static_assert(std::is_base_of_v<remotedata::BaseRemoteData, T>, "a remote record derives from BaseRemoteData");

  using RemoteDataEvent = engine::Event<std::shared_ptr<T>>;

  // A new updater, already registered for records of type T.
  static std::shared_ptr<RemoteDataUpdater> Create() {
    std::shared_ptr<RemoteDataUpdater> updater(new RemoteDataUpdater());
    remotedata::RemoteDataManager::RegisterUpdater<T>(updater);
    return updater;
  }

  void OnSync() override { onRemoteDataSync.Raise(RemoteData()); }
  void OnCreated() override { onRemoteDataCreated.Raise(RemoteData()); }

  // The loaded record, kept once found. Throws std::invalid_argument while no record of type T is loaded.
  std::shared_ptr<T> RemoteData() {
    if (_remoteData) return _remoteData;
    std::shared_ptr<T> loaded = remotedata::RemoteDataManager::Get<T>();
    if (loaded) _remoteData = loaded;
    return loaded;
  }

  // Sends both events to the part, replacing what they held. The handlers belong to `lifetime`: once the part
  // and its token are gone they are dropped, so a later load of the record never reaches a dead part.
  template <typename Part>
  void SendTo(Part& part, const std::shared_ptr<const bool>& lifetime) {
    onRemoteDataCreated.Clear();
    onRemoteDataCreated.Add([&part](std::shared_ptr<T> remoteData) { part.OnRemoteDataCreated(std::move(remoteData)); },
                            lifetime);
    onRemoteDataSync.Clear();
    onRemoteDataSync.Add([&part](std::shared_ptr<T> remoteData) { part.OnRemoteDataSync(std::move(remoteData)); },
                         lifetime);
  }

  // Both start empty, so raising them does nothing until a part is bound.
  RemoteDataEvent onRemoteDataCreated;
  RemoteDataEvent onRemoteDataSync;

 private:
  RemoteDataUpdater() = default;

  std::shared_ptr<T> _remoteData;
};

}  // namespace orvix
