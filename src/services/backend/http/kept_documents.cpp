/*
 * Holds the two files behind the document store: the queue of writes waiting for the server, and
 * the last known copy of each document. Both load once in their constructor and afterwards work
 * from memory, rewriting their whole file after a change. PendingWrite::AppliedTo is the one place
 * that says what a write does to a document, and it serves both the kept copy and the server's
 * answers.
 */
#include "services/backend/http/kept_documents.h"

#include "engine/core/log.h"
#include "services/backend/field_path.h"
#include "services/backend/http/json_file.h"

namespace services::http {
namespace {

engine::Value RecordOf(const PendingWrite& write) {
  engine::Value record = engine::Value::MakeObject();
  record["op"] = write.op;
  record["path"] = write.path;
  record["payload"] = write.payload;
  return record;
}

// The payload only has to be present, with no type asked, since it differs by op.
std::optional<PendingWrite> WriteFrom(const engine::Value& record) {
  const engine::Value* op = record.Find("op");
  const engine::Value* path = record.Find("path");
  const engine::Value* payload = record.Find("payload");
  if (!op || !op->IsString() || !path || !path->IsString() || !payload) return std::nullopt;
  return PendingWrite{op->AsString(), path->AsString(), *payload};
}

}  // namespace

// An empty optional stands for a missing document, both going in and coming out. A set ignores
// what was there, a delete leaves nothing, and anything else is taken as an update.
std::optional<engine::Value> PendingWrite::AppliedTo(std::optional<engine::Value> document) const {
  if (op == "set") return payload;
  if (op == "delete") return std::nullopt;
  // An update of a missing document is refused by the server too.
  if (!document || !payload.IsArray()) return document;
  for (const engine::Value& pair : payload.AsArray()) {
    // Malformed pairs are passed over one by one, so the rest of the update still counts.
    if (pair.IsArray() && pair.Size() == 2 && pair[0].IsString()) {
      services::SetFieldPath(*document, pair[0].AsString(), pair[1]);
    }
  }
  return document;
}

DocumentOutbox::DocumentOutbox(std::filesystem::path path) : path_(std::move(path)) {
  engine::Value stored = ReadJsonFile(path_);
  // A missing or unreadable file reads as null and leaves the queue empty.
  if (!stored.IsArray()) return;
  for (const engine::Value& record : stored.AsArray()) {
    if (std::optional<PendingWrite> write = WriteFrom(record)) {
      pending_.push_back(std::move(*write));
    } else {
      engine::LogWarning("Dropping an unreadable write of the outbox");
    }
  }
}

// Stored before returning, so that the caller may treat the write as kept.
void DocumentOutbox::Push(PendingWrite write) {
  pending_.push_back(std::move(write));
  Write();
}

void DocumentOutbox::PopFront() {
  if (pending_.empty()) return;
  pending_.pop_front();
  Write();
}

// The order of the queue matters, as each write builds on the one before. A server document {"a":
// 0} with a waiting set of {"a": 1} and then an update [["a", 2]] gives {"a": 2}; a delete after
// these would give none.
std::optional<engine::Value> DocumentOutbox::Applied(const std::string& path,
                                                     std::optional<engine::Value> document) const {
  for (const PendingWrite& write : pending_) {
    if (write.path == path) document = write.AppliedTo(std::move(document));
  }
  return document;
}

// The array order is the sending order, which the constructor restores at the next launch.
void DocumentOutbox::Write() const {
  engine::Value stored = engine::Value::MakeArray();
  for (const PendingWrite& write : pending_) stored.Append(RecordOf(write));
  WriteJsonFile(path_, stored);
}

DocumentCache::DocumentCache(std::filesystem::path path) : path_(std::move(path)) {
  engine::Value stored = ReadJsonFile(path_);
  // Anything but an object is ignored, since the documents are looked up by their path as key.
  if (stored.IsObject()) documents_ = std::move(stored);
}

std::optional<engine::Value> DocumentCache::Find(const std::string& path) const {
  const engine::Value* document = documents_.Find(path);
  if (!document) return std::nullopt;
  return *document;
}

// An empty document erases the entry, so Find gives the same answer for a deleted document as for
// one never kept.
void DocumentCache::Keep(const std::string& path, std::optional<engine::Value> document) {
  if (document) {
    documents_[path] = std::move(*document);
  } else {
    documents_.Erase(path);
  }
  WriteJsonFile(path_, documents_);
}

}  // namespace services::http
