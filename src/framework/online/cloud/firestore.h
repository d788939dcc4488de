#pragma once

#include <memory>
#include <string>

#include "framework/online/cloud/base_remote_data_factory.h"
#include "services/backend/document_store.h"

namespace orvix::remotedata {

// Makes, reads and deletes records bound to documents of the backend's document database. Every record type
// it serves derives from BaseFirestoreData and lists its document fields.
class Firestore : public BaseRemoteDataFactory {
 public:
  // The database of the installed backend.
  static services::DocumentStore& DB();

  engine::Task<std::shared_ptr<BaseRemoteData>> Create(RemoteDataType type, std::string key,
                                                       std::string userId) override;
  engine::Task<std::shared_ptr<BaseRemoteData>> Get(RemoteDataType type, std::string key, std::string userId) override;
  engine::Task<> Delete(std::shared_ptr<BaseRemoteData> remoteData) override;
};

}  // namespace orvix::remotedata
