#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/document_store.h"

namespace services {

// The document database kept in memory for the run: the offline stand-in and the tests' database. The public
// members steer it and show what it was asked.
class InMemoryDocumentStore : public DocumentStore {
 public:
  engine::Task<> Set(DocumentReference document, engine::Value fields) override;
  engine::Task<> Update(DocumentReference document, std::vector<FieldUpdate> updates) override;
  engine::Task<std::optional<engine::Value>> Get(DocumentReference document) override;
  engine::Task<> Delete(DocumentReference document) override;
  engine::Task<std::string> Add(std::string collection, engine::Value fields) override;
  engine::Task<std::vector<StoredDocument>> List(std::string collection) override;
  engine::Task<> DeleteAll(std::vector<DocumentReference> documents) override;

  // The document as it is now, without waiting.
  std::optional<engine::Value> Peek(const DocumentReference& document) const;
  // Puts a document in place at once.
  void Put(DocumentReference document, engine::Value fields);

  // When not empty, reads (or writes, updates and deletes) fail with this message.
  std::string readError;
  std::string writeError;

  int reads = 0;
  int writes = 0;
  // Every update asked for, in order.
  std::vector<std::vector<FieldUpdate>> updates;

 private:
  engine::Value* Find(const DocumentReference& document);

  std::vector<std::pair<DocumentReference, engine::Value>> documents_;
  int addedCount_ = 0;
};

}  // namespace services
