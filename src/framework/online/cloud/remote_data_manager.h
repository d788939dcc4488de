#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/task.h"
#include "framework/online/cloud/base_remote_data.h"
#include "framework/online/cloud/base_remote_data_factory.h"
#include "framework/online/cloud/base_remote_data_updater.h"

namespace orvix::remotedata {

// The loaded remote records, one per record type, with the factory of each type and the updaters waiting for
// each type's record.
class RemoteDataManager {
 public:
  using Updaters = std::vector<std::shared_ptr<BaseRemoteDataUpdater>>;

  // The first factory of a type stays; later ones are ignored.
  template <typename T>
  static void SetFactory(std::shared_ptr<BaseRemoteDataFactory> factory) {
    SetFactory(typeid(T), std::move(factory));
  }
  // Appends the updater unless it is already there.
  template <typename T>
  static void RegisterUpdater(std::shared_ptr<BaseRemoteDataUpdater> updater) {
    RegisterUpdater(typeid(T), std::move(updater));
  }
  template <typename T>
  static Updaters& GetUpdaters() {
    return GetUpdaters(typeid(T));
  }

  // The loaded record of type T, or null when the loaded one is not a T; throws std::invalid_argument when
  // none is loaded.
  template <typename T>
  static std::shared_ptr<T> Get() {
    return std::dynamic_pointer_cast<T>(Get(typeid(T), FullTypeName(typeid(T))));
  }

  // The loaded record of type T; else the one read from the document; else a new one written there. The
  // updaters of T hear which, in the order they registered.
  template <typename T>
  static engine::Task<std::shared_ptr<T>> GetOrCreate(std::string key, std::string userId) {
    std::shared_ptr<BaseRemoteData> record = co_await Load(typeid(T), RemoteDataTypeOf<T>(), key, userId);
    co_return std::dynamic_pointer_cast<T>(record);
  }

  // Sends the queued changes of every loaded record.
  static void Update();
  // Forgets every loaded record and every updater; the factories stay.
  static void CleanUp();
  // Deletes the document of every loaded record, one after the other; the records stay loaded.
  static engine::Task<> DeleteAll();

 private:
  static void SetFactory(std::type_index type, std::shared_ptr<BaseRemoteDataFactory> factory);
  static void RegisterUpdater(std::type_index type, std::shared_ptr<BaseRemoteDataUpdater> updater);
  static Updaters& GetUpdaters(std::type_index type);
  static std::shared_ptr<BaseRemoteData> Get(std::type_index type, const std::string& name);
  static engine::Task<std::shared_ptr<BaseRemoteData>> Load(std::type_index type, RemoteDataType remoteType,
                                                            std::string key, std::string userId);
  static engine::Task<std::shared_ptr<BaseRemoteData>> ReadOrCreate(std::type_index type, RemoteDataType remoteType,
                                                                    std::string key, std::string userId);
};

}  // namespace orvix::remotedata
