#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix {

// The player's document as a saved part may write it: the loaded record while the part is bound and the document
// has arrived, none before. A part's change handlers may run before the boot has loaded the document, or with no
// document at all; their writes then do nothing and are not an error.
template <typename Part>
std::shared_ptr<remotedata::FirestoreUserData> LoadedDocument(Part& part) {
  if (!part.handler) return nullptr;
  try {
    return part.handler->RemoteData();
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
}

// The one way a saved part queues its changes for the player's document. Made from the part, it holds the loaded
// record or nothing; every call on an empty one does nothing. A writer that keeps a section of the record in step
// with what it queues reaches the record through Record().
//
//   if (DocumentWrites writes{*this}) {
//     writes.Record().LoginDay = loginDay;
//     writes.Queue("LoginDay", loginDay);
//   }
class DocumentWrites {
 public:
  template <typename Part>
  explicit DocumentWrites(Part& part) : record_(LoadedDocument(part)) {}
  explicit DocumentWrites(std::shared_ptr<remotedata::FirestoreUserData> record) : record_(std::move(record)) {}

  explicit operator bool() const { return record_ != nullptr; }
  // Only on a loaded one.
  remotedata::FirestoreUserData& Record() const { return *record_; }

  // The whole field, or the whole entity at a dotted path.
  template <typename V>
  void Queue(const std::string& path, const V& value) const {
    if (record_) record_->AddRequest(path, value);
  }
  // One member of a map field: field.<key>.
  template <typename V>
  void Queue(const std::string& field, std::int64_t key, const V& value) const {
    if (record_) record_->AddRequest(field, key, value);
  }
  template <typename V>
  void Queue(const std::string& field, const std::string& key, const V& value) const {
    if (record_) record_->AddRequest(field, std::string_view(key), value);
  }
  // Every member of a map keyed by id, one path each, in the map's order.
  template <typename Map>
  void QueueEach(const std::string& field, const Map& values) const {
    if (record_) record_->AddRequests(field, values);
  }

 private:
  std::shared_ptr<remotedata::FirestoreUserData> record_;
};

}  // namespace orvix
