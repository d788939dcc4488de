#include "services/backend/in_memory_document_store.h"

#include <algorithm>
#include <stdexcept>

#include "services/backend/answer_later.h"
#include "services/backend/field_path.h"

namespace services {
namespace {

std::string Describe(const DocumentReference& document) { return document.collection + "/" + document.id; }

}  // namespace

engine::Value* InMemoryDocumentStore::Find(const DocumentReference& document) {
  auto found = std::ranges::find(documents_, document, &std::pair<DocumentReference, engine::Value>::first);
  return found != documents_.end() ? &found->second : nullptr;
}

std::optional<engine::Value> InMemoryDocumentStore::Peek(const DocumentReference& document) const {
  auto found = std::ranges::find(documents_, document, &std::pair<DocumentReference, engine::Value>::first);
  if (found == documents_.end()) return std::nullopt;
  return found->second;
}

void InMemoryDocumentStore::Put(DocumentReference document, engine::Value fields) {
  if (engine::Value* existing = Find(document)) {
    *existing = std::move(fields);
  } else {
    documents_.emplace_back(std::move(document), std::move(fields));
  }
}

engine::Task<> InMemoryDocumentStore::Set(DocumentReference document, engine::Value fields) {
  ++writes;
  return AnswerLater([this, document, fields] {
    if (!writeError.empty()) throw std::runtime_error(writeError);
    Put(document, fields);
  });
}

engine::Task<> InMemoryDocumentStore::Update(DocumentReference document, std::vector<FieldUpdate> changes) {
  updates.push_back(changes);
  return AnswerLater([this, document, changes] {
    if (!writeError.empty()) throw std::runtime_error(writeError);
    engine::Value* fields = Find(document);
    if (!fields) throw std::runtime_error("no document " + Describe(document) + " to update");
    // All or nothing, as the database applies one update.
    engine::Value changed = *fields;
    for (const auto& [path, value] : changes) SetFieldPath(changed, path, value);
    *fields = std::move(changed);
  });
}

engine::Task<std::optional<engine::Value>> InMemoryDocumentStore::Get(DocumentReference document) {
  ++reads;
  return AnswerLater<std::optional<engine::Value>>([this, document] {
    if (!readError.empty()) throw std::runtime_error(readError);
    return Peek(document);
  });
}

engine::Task<> InMemoryDocumentStore::Delete(DocumentReference document) {
  return AnswerLater([this, document] {
    if (!writeError.empty()) throw std::runtime_error(writeError);
    std::erase_if(documents_, [&](const auto& entry) { return entry.first == document; });
  });
}

engine::Task<std::string> InMemoryDocumentStore::Add(std::string collection, engine::Value fields) {
  ++writes;
  return AnswerLater<std::string>([this, collection, fields] {
    if (!writeError.empty()) throw std::runtime_error(writeError);
    std::string id = "doc" + std::to_string(++addedCount_);
    Put({collection, id}, fields);
    return id;
  });
}

engine::Task<std::vector<StoredDocument>> InMemoryDocumentStore::List(std::string collection) {
  ++reads;
  return AnswerLater<std::vector<StoredDocument>>([this, collection] {
    if (!readError.empty()) throw std::runtime_error(readError);
    std::vector<StoredDocument> listed;
    for (const auto& [reference, fields] : documents_) {
      if (reference.collection == collection) listed.push_back({reference.id, fields});
    }
    return listed;
  });
}

engine::Task<> InMemoryDocumentStore::DeleteAll(std::vector<DocumentReference> documents) {
  return AnswerLater([this, documents] {
    if (!writeError.empty()) throw std::runtime_error(writeError);
    std::erase_if(documents_,
                  [&](const auto& entry) { return std::ranges::find(documents, entry.first) != documents.end(); });
  });
}

}  // namespace services
