/*
 * Reads, writes and deletes the documents behind records, with `key` as the collection and
 * `userId` as the document. Create and Get start alike: the type's maker gives an empty record,
 * which must be a BaseFirestoreData. Create then fills it and waits for the write, while Get waits
 * for the read and loads the fields into it.
 */
#include "framework/online/cloud/firestore.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/online/cloud/base_firestore_data.h"
#include "services/backend/backend.h"

namespace orvix::remotedata {
namespace {

// Both pointers share one object: `made` is what the tasks return, the result is what knows its
// document.
std::shared_ptr<BaseFirestoreData> MakeRecord(const RemoteDataType& type, std::shared_ptr<BaseRemoteData>& made) {
  made = type.make();
  auto record = std::dynamic_pointer_cast<BaseFirestoreData>(made);
  if (!record) {
    throw std::invalid_argument(fmt::format("Can not create {0}. {0} must be sub class of {1}", type.name,
                                            FullTypeName(typeid(BaseFirestoreData))));
  }
  return record;
}

}  // namespace

services::DocumentStore& Firestore::DB() { return *services::Backend().documents; }

engine::Task<std::shared_ptr<BaseRemoteData>> Firestore::Create(RemoteDataType type, std::string key,
                                                                std::string userId) {
  std::shared_ptr<BaseRemoteData> made;
  std::shared_ptr<BaseFirestoreData> record = MakeRecord(type, made);
  record->SetDocument({key, userId});
  // Must precede Fields(), or the first write would miss the values it sets.
  record->FillNew();
  co_await DB().Set(record->Document(), record->Fields());
  co_return made;
}

engine::Task<std::shared_ptr<BaseRemoteData>> Firestore::Get(RemoteDataType type, std::string key, std::string userId) {
  std::shared_ptr<BaseRemoteData> made;
  std::shared_ptr<BaseFirestoreData> record = MakeRecord(type, made);
  services::DocumentReference document{key, userId};
  try {
    // A document that could not be read is not a missing one: the failure ends the load, so that no new
    // record ever replaces the player's document.
    std::optional<engine::Value> fields = co_await DB().Get(document);
    // Null tells RemoteDataManager to create the record.
    if (!fields) co_return nullptr;
    record->SetDocument(document);
    record->ReadFields(*fields);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    throw;
  }
  co_return made;
}

engine::Task<> Firestore::Delete(std::shared_ptr<BaseRemoteData> remoteData) {
  // Goes by key and id, not Document(); ReadOrCreate fills them at the end of a load.
  co_await DB().Delete({remoteData->key, remoteData->id});
}

}  // namespace orvix::remotedata
