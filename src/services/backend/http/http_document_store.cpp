/*
 * Puts the player's document writes in a queue on disk and sends them from a single background
 * loop, while reads go to the server and fall back to kept copies. Set, Update and Delete all
 * become a PendingWrite and pass through Queue, which changes the kept copy, stores the write and
 * starts the loop if it is idle. Read lays the waiting writes over the server's answer, so a
 * caller sees its own changes before the server has them. Add, List and DeleteAll bypass both
 * queue and cache through Direct. The Shared state is held by each coroutine, so it outlives the
 * store when one is still running.
 */
#include "services/backend/http/http_document_store.h"

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "services/backend/account_backend.h"
#include "services/backend/answer_later.h"

namespace services::http {

// sending marks that a SendOutbox loop is running. Only one may run, because SendFirst assumes
// that the front write is still the one it sent.
struct HttpDocumentStore::Shared {
  std::shared_ptr<ServerConnection> connection;
  DocumentOutbox outbox;
  DocumentCache cache;
  bool sending = false;
  // The store is gone (as with a kill): its sender stops, and what is left waits in the outbox for the next one.
  bool closed = false;
};

namespace {

using Shared = HttpDocumentStore::Shared;
using engine::HttpMethod;

std::string PathOf(const DocumentReference& document) { return document.collection + "/" + document.id; }

std::string DocumentUrl(const std::string& path) { return "/documents/" + EscapedPath(path); }

engine::Value FieldsBody(engine::Value fields) {
  engine::Value body = engine::Value::MakeObject();
  body["fields"] = std::move(fields);
  return body;
}

// Any op other than "set" or "update" is sent as a delete. The payload is copied into the body
// because the write itself stays queued until it is answered.
engine::Task<> Deliver(std::shared_ptr<Shared> shared, PendingWrite write) {
  std::string url = DocumentUrl(write.path);
  if (write.op == "set") {
    co_await shared->connection->Send(HttpMethod::Put, url, FieldsBody(write.payload));
  } else if (write.op == "update") {
    engine::Value body = engine::Value::MakeObject();
    body["updates"] = write.payload;
    co_await shared->connection->Send(HttpMethod::Patch, url, std::move(body));
  } else {
    co_await shared->connection->Send(HttpMethod::Delete, url);
  }
}

// A write the server cannot take now, but may later: no answer, its own failure, or nobody signed in yet.
bool KeepForLater(const ServerError& error) {
  return error.Retryable() || error.code == static_cast<int>(AuthErrorCode::NotSignedIn);
}

// Sends the first waiting write; false when it must wait and be tried again later.
engine::Task<bool> SendFirst(std::shared_ptr<Shared> shared) {
  // A copy, since the outbox can grow while the request is under way. New writes join at the back
  // and only this loop removes from the front, so the PopFront below takes off this same write.
  PendingWrite write = shared->outbox.Pending().front();
  try {
    co_await Deliver(shared, write);
  } catch (const ServerError& error) {
    if (KeepForLater(error)) co_return false;
    engine::LogWarning("The server refused a write of {}: {}", write.path, error.what());
  }
  // Removed only after the answer: if the app ends in between, the write is still on disk and is
  // sent again at the next launch.
  shared->outbox.PopFront();
  co_return true;
}

// A write that must wait holds up those behind it, which keeps the order. With A and B waiting and
// the server down, A fails, the loop waits kRetrySeconds (2 s) and tries A again; B goes out only
// after A is answered. closed is looked at between attempts, so a request already sent is still
// seen through.
engine::Task<> SendEach(std::shared_ptr<Shared> shared) {
  while (!shared->closed && !shared->outbox.Pending().empty()) {
    if (!co_await SendFirst(shared)) co_await engine::RealSeconds(HttpDocumentStore::kRetrySeconds);
  }
}

engine::Task<> SendOutbox(std::shared_ptr<Shared> shared) {
  // Set before the first wait, so that a SendPending during the sending does not start a second
  // loop.
  shared->sending = true;
  try {
    co_await SendEach(shared);
  } catch (const engine::TaskAbandoned&) {
    // The app is closing: what is left stays in the outbox for the next launch.
  }
  shared->sending = false;
}

engine::Task<std::optional<engine::Value>> Read(std::shared_ptr<Shared> shared, std::string path) {
  std::optional<engine::Value> document;
  try {
    engine::Value reply = co_await shared->connection->Send(HttpMethod::Get, DocumentUrl(path));
    const engine::Value* fields = reply.Find("fields");
    // Thrown as a ServerError so that the catch below treats a malformed document like any other
    // failed read.
    if (!fields) throw ServerError(ServerError::kInternal, 200, "the server's document has no fields");
    document = *fields;
  } catch (const ServerError& error) {
    // Not found is an answer and no failure: document stays empty and goes on to the waiting
    // writes, where a queued "set" can still bring it into being.
    if (error.code != ServerError::kNotFound) {
      // Only an error worth retrying falls back to the kept copy; a refusal is passed on. Without
      // a kept copy the read fails, as it cannot tell a missing document from an unknown one.
      std::optional<engine::Value> kept = error.Retryable() ? shared->cache.Find(path) : std::nullopt;
      if (!kept) throw std::runtime_error("reading " + path + ": " + error.what());
      engine::LogWarning("Reading {} from the kept copy: {}", path, error.what());
      // The waiting writes are not applied here, because Queue already put them into the kept
      // copy.
      co_return kept;
    }
  }
  // Applied before keeping, so that the kept copy does not fall behind writes the server has yet
  // to receive. An empty result removes the kept copy.
  document = shared->outbox.Applied(path, std::move(document));
  shared->cache.Keep(path, document);
  co_return document;
}

// Server calls outside the outbox fail with a plain error naming what was asked.
engine::Task<engine::Value> Direct(std::shared_ptr<Shared> shared, HttpMethod method, std::string path,
                                   std::optional<engine::Value> body = std::nullopt) {
  try {
    co_return co_await shared->connection->Send(method, path, std::move(body));
  } catch (const ServerError& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

engine::Task<std::string> AddTo(std::shared_ptr<Shared> shared, std::string collection, engine::Value fields) {
  engine::Value reply = co_await Direct(shared, HttpMethod::Post, "/collections/" + EscapedPath(collection),
                                        FieldsBody(std::move(fields)));
  const engine::Value* id = reply.Find("id");
  if (!id || !id->IsString()) throw std::runtime_error("the server gave the added document no id");
  co_return id->AsString();
}

// A reply without a "documents" array gives an empty list, and an entry without a string id or
// without fields is left out; neither is an error.
engine::Task<std::vector<StoredDocument>> ListOf(std::shared_ptr<Shared> shared, std::string collection) {
  engine::Value reply = co_await Direct(shared, HttpMethod::Get, "/collections/" + EscapedPath(collection));
  std::vector<StoredDocument> documents;
  if (const engine::Value* list = reply.Find("documents"); list && list->IsArray()) {
    for (const engine::Value& entry : list->AsArray()) {
      const engine::Value* id = entry.Find("id");
      const engine::Value* fields = entry.Find("fields");
      if (id && id->IsString() && fields) documents.push_back({id->AsString(), *fields});
    }
  }
  co_return documents;
}

// One request carries all the paths, such as {"paths": ["c/a", "c/b"]}; an empty list is sent too.
engine::Task<> DeleteEach(std::shared_ptr<Shared> shared, std::vector<DocumentReference> documents) {
  engine::Value paths = engine::Value::MakeArray();
  for (const DocumentReference& document : documents) paths.Append(PathOf(document));
  engine::Value body = engine::Value::MakeObject();
  body["paths"] = std::move(paths);
  co_await Direct(shared, HttpMethod::Post, "/batch/delete", std::move(body));
}

}  // namespace

HttpDocumentStore::HttpDocumentStore(std::shared_ptr<ServerConnection> connection, const std::filesystem::path& folder)
    : shared_(std::make_shared<Shared>(Shared{std::move(connection), DocumentOutbox(folder / DocumentOutbox::kFileName),
                                              DocumentCache(folder / DocumentCache::kFileName)})) {
  SendPending();
}

HttpDocumentStore::~HttpDocumentStore() {
  // The loop may be waiting between attempts with its own hold on Shared; this flag is how it
  // learns to stop.
  if (shared_) shared_->closed = true;
}

// AppliedTo must read the write before Push moves it away. An update of a document with no kept
// copy leaves the cache without one, but the update still waits in the outbox. The returned task
// does not wait for the server, so a later refusal shows only as a logged warning.
engine::Task<> HttpDocumentStore::Queue(PendingWrite write) {
  std::string path = write.path;
  shared_->cache.Keep(path, write.AppliedTo(shared_->cache.Find(path)));
  shared_->outbox.Push(std::move(write));
  SendPending();
  return AnswerLater([] {});
}

engine::Task<> HttpDocumentStore::Set(DocumentReference document, engine::Value fields) {
  return Queue({"set", PathOf(document), std::move(fields)});
}

// The payload is an array of [path, value] pairs, for example [["a", 1], ["b", 2]], which keeps
// the order of the updates and is the form PendingWrite::AppliedTo reads.
engine::Task<> HttpDocumentStore::Update(DocumentReference document, std::vector<FieldUpdate> updates) {
  engine::Value pairs = engine::Value::MakeArray();
  for (auto& [path, value] : updates) {
    engine::Value pair = engine::Value::MakeArray();
    pair.Append(path);
    pair.Append(std::move(value));
    pairs.Append(std::move(pair));
  }
  return Queue({"update", PathOf(document), std::move(pairs)});
}

engine::Task<std::optional<engine::Value>> HttpDocumentStore::Get(DocumentReference document) {
  return Read(shared_, PathOf(document));
}

engine::Task<> HttpDocumentStore::Delete(DocumentReference document) {
  // A delete needs no payload; the null value fills the place.
  return Queue({"delete", PathOf(document), engine::Value()});
}

engine::Task<std::string> HttpDocumentStore::Add(std::string collection, engine::Value fields) {
  return AddTo(shared_, std::move(collection), std::move(fields));
}

engine::Task<std::vector<StoredDocument>> HttpDocumentStore::List(std::string collection) {
  return ListOf(shared_, std::move(collection));
}

engine::Task<> HttpDocumentStore::DeleteAll(std::vector<DocumentReference> documents) {
  return DeleteEach(shared_, std::move(documents));
}

std::size_t HttpDocumentStore::PendingWrites() const { return shared_->outbox.Pending().size(); }

void HttpDocumentStore::SendPending() {
  if (shared_->sending || shared_->outbox.Pending().empty()) return;
  SendOutbox(shared_);
}

}  // namespace services::http
