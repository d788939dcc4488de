#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/task.h"
#include "framework/online/cloud/base_remote_data.h"

namespace orvix::remotedata {

// The full name of a class, for messages.
std::string FullTypeName(const std::type_info& type);

// What a factory needs of a record type: its name and how to make an empty one.
struct RemoteDataType {
  std::string name;
  std::function<std::shared_ptr<BaseRemoteData>()> make;
};

template <typename T>
RemoteDataType RemoteDataTypeOf() {
  return {FullTypeName(typeid(T)), [] { return std::static_pointer_cast<BaseRemoteData>(std::make_shared<T>()); }};
}

// Reads, creates and deletes the records of a remote store. `key` names the collection and `userId` the
// document.
class BaseRemoteDataFactory {
 public:
  virtual ~BaseRemoteDataFactory() = default;

  // A new record, written as the document.
  virtual engine::Task<std::shared_ptr<BaseRemoteData>> Create(RemoteDataType type, std::string key,
                                                               std::string userId) = 0;
  // The record read from the document; none when there is no such document. A failed read fails the task.
  virtual engine::Task<std::shared_ptr<BaseRemoteData>> Get(RemoteDataType type, std::string key,
                                                            std::string userId) = 0;
  virtual engine::Task<> Delete(std::shared_ptr<BaseRemoteData> remoteData) = 0;
};

}  // namespace orvix::remotedata
