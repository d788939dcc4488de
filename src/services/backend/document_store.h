#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/value.h"

namespace services {

// Where a document lives: its collection and its id there.
struct DocumentReference {
  std::string collection;
  std::string id;

  bool operator==(const DocumentReference&) const = default;
};

// A document of a collection as a listing gives it: its id and its fields.
struct StoredDocument {
  std::string id;
  engine::Value fields;
};

// One changed member of a document: a dotted path ("a.b.c" is member c of map b inside field a) and its value.
using FieldUpdate = std::pair<std::string, engine::Value>;

// The backend's document database. Documents are objects of fields; every operation finishes on the main
// thread in a later frame and fails when the database cannot be reached or refuses it.
class DocumentStore {
 public:
  virtual ~DocumentStore() = default;

  // Writes the whole document, replacing what was there.
  virtual engine::Task<> Set(DocumentReference document, engine::Value fields) = 0;
  // Sets each path to its value in the given order, making missing maps on the way and leaving the rest of the
  // document as it is; fails when the document does not exist.
  virtual engine::Task<> Update(DocumentReference document, std::vector<FieldUpdate> updates) = 0;
  // The document's fields, or none when there is no such document. A failure is never taken for "none".
  virtual engine::Task<std::optional<engine::Value>> Get(DocumentReference document) = 0;
  virtual engine::Task<> Delete(DocumentReference document) = 0;

  // A collection is named by its path, "Invite-Rewards/<user id>/List" for one nested under a document.
  // Adds a document under an id the database chooses, and gives that id.
  virtual engine::Task<std::string> Add(std::string collection, engine::Value fields) = 0;
  // Every document of the collection, in the order they were added; none at all is an empty list.
  virtual engine::Task<std::vector<StoredDocument>> List(std::string collection) = 0;
  // Deletes all the documents in one write: every one of them or, on a failure, none.
  virtual engine::Task<> DeleteAll(std::vector<DocumentReference> documents) = 0;
};

}  // namespace services
