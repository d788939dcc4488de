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

}  // namespace services
