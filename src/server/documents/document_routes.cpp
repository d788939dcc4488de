/*
 * Serves stored documents over HTTP, keeping each one as JSON text in a table keyed by collection
 * path and id. A request passes the caller check, then path parsing, then the access rules, and
 * only then reaches the Documents object that the handlers share. Refusals are thrown as
 * RequestError from wherever they are found, so a handler that gets to its reply has succeeded.
 * The handlers hold the context by reference, so it must outlive them.
 */
#include "server/documents/document_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "server/accounts/caller.h"
#include "server/documents/document_rules.h"
#include "server/documents/field_updates.h"
#include "server/json_fields.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr std::size_t kMaxBatchPaths = 500;

using Json = nlohmann::ordered_json;

// The document a request names, once the caller is found to have the access asked for.
DocumentPath Allowed(ServerContext& context, const httplib::Request& request, DocumentAccess access, bool document) {
  // The caller is settled first, so a request without one fails here whatever its path is.
  // MayAccess compares whole segments and expects a path that has been split and checked.
  std::string callerId = RequireCaller(context, request).userId;
  DocumentPath path = ParseDocumentPath(request.matches[1], document);
  if (!MayAccess(callerId, path, access)) throw RequestError(403, error_code::kPermissionDenied, "not allowed");
  return path;
}

std::string Serialized(const Json& fields) {
  // The limit is measured on the text that gets stored, not on the request body. Every write
  // passes through here, so a document that grows through small updates meets the same limit.
  std::string text = fields.dump();
  if (text.size() > kMaxDocumentBytes) {
    throw RequestError(400, error_code::kInvalidArgument, "the document is larger than 512 KiB");
  }
  return text;
}

class Documents {
 public:
  explicit Documents(Database& db) : db_(db) {
    // `seq` records the order of first insertion, which List sorts by. The UNIQUE pair is what the
    // upsert in Write uses to detect an existing document.
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS documents (seq INTEGER PRIMARY KEY AUTOINCREMENT, collection TEXT NOT NULL, "
        "id TEXT NOT NULL, fields TEXT NOT NULL, UNIQUE (collection, id))");
  }

  // Gives nullopt when there is no such row, which the callers turn into a 404.
  std::optional<Json> Read(const DocumentPath& path) {
    Statement read = db_.Prepare("SELECT fields FROM documents WHERE collection = ? AND id = ?");
    read.BindAll(CollectionOf(path), path.back());
    if (!read.Step()) return std::nullopt;
    return Json::parse(read.Text(0));
  }

  // Replaces the fields; a document keeps its place in its collection's order.
  void Write(const std::string& collection, const std::string& id, const Json& fields) {
    // The upsert updates the row in place and so keeps its `seq`; deleting and inserting again
    // would move the document to the end of its collection. An oversized document throws while the
    // values are being bound, before anything runs.
    db_.Prepare(
           "INSERT INTO documents (collection, id, fields) VALUES (?, ?, ?) "
           "ON CONFLICT (collection, id) DO UPDATE SET fields = excluded.fields")
        .BindAll(collection, id, Serialized(fields))
        .Run();
  }

  void Remove(const DocumentPath& path) {
    // Removing a document that doesn't exist changes no row and is no error, so deletes can be
    // repeated.
    db_.Prepare("DELETE FROM documents WHERE collection = ? AND id = ?").BindAll(CollectionOf(path), path.back()).Run();
  }

  Json List(const std::string& collection) {
    Statement read = db_.Prepare("SELECT id, fields FROM documents WHERE collection = ? ORDER BY seq");
    // A collection exists only through its documents: one without any gives an empty array, not a
    // 404.
    read.BindAll(collection);
    Json documents = Json::array();
    while (read.Step()) documents.push_back({{"id", read.Text(0)}, {"fields", Json::parse(read.Text(1))}});
    return documents;
  }

 private:
  Database& db_;
};

// A collection's path as the table keys it.
std::string JoinPath(const DocumentPath& path) { return CollectionOf(path) + "/" + path.back(); }

void RegisterDocumentReads(ServerContext& context, std::shared_ptr<Documents> documents) {
  // The pattern also matches slashes, so the whole path arrives as one capture and
  // ParseDocumentPath splits it.
  context.Get("/documents/(.+)", [&context, documents](const httplib::Request& request, httplib::Response& response) {
    std::optional<Json> fields = documents->Read(Allowed(context, request, DocumentAccess::Read, true));
    if (!fields) throw RequestError(404, error_code::kNotFound, "no such document");
    ReplyJson(response, {{"fields", *fields}});
  });
  context.Get("/collections/(.+)", [&context, documents](const httplib::Request& request, httplib::Response& response) {
    DocumentPath path = Allowed(context, request, DocumentAccess::List, false);
    // CollectionOf drops the last segment, so JoinPath puts it back: {"Invite-Rewards", "u1",
    // "List"} becomes "Invite-Rewards/u1/List", the same text Write stored for the collection's
    // documents.
    ReplyJson(response, {{"documents", documents->List(JoinPath(path))}});
  });
}

void RegisterDocumentWrites(ServerContext& context, std::shared_ptr<Documents> documents) {
  context.Put("/documents/(.+)", [&context, documents](const httplib::Request& request, httplib::Response& response) {
    DocumentPath path = Allowed(context, request, DocumentAccess::Write, true);
    // Creates the document or replaces all of its fields; members left out of the request are not
    // kept.
    documents->Write(CollectionOf(path), path.back(), RequiredObject(ParseJsonBody(request), "fields"));
    ReplyJson(response, Json::object());
  });
  context.Patch("/documents/(.+)", [&context, documents](const httplib::Request& request, httplib::Response& response) {
    DocumentPath path = Allowed(context, request, DocumentAccess::Write, true);
    const Json body = ParseJsonBody(request);
    const Json& updates = RequiredArray(body, "updates");
    std::optional<Json> fields = documents->Read(path);
    // Unlike PUT, an update needs an existing document and doesn't create one.
    if (!fields) throw RequestError(404, error_code::kNotFound, "no such document");
    // Applied in order to a copy, which is written only when every update fits.
    for (const Json& update : updates) {
      // Each update is a pair such as ["a.b", 3], whose first element must be a text; the value
      // may be any JSON, null included.
      if (!update.is_array() || update.size() != 2 || !update[0].is_string()) {
        throw RequestError(400, error_code::kInvalidArgument, "an update is [\"a.b.c\", value]");
      }
      ApplyFieldUpdate(*fields, update[0].get<std::string>(), update[1]);
    }
    // The complete document is written back, so the size limit applies to the result of the
    // updates.
    documents->Write(CollectionOf(path), path.back(), *fields);
    ReplyJson(response, Json::object());
  });
  context.Delete("/documents/(.+)",
                 [&context, documents](const httplib::Request& request, httplib::Response& response) {
                   documents->Remove(Allowed(context, request, DocumentAccess::Delete, true));
                   ReplyJson(response, Json::object());
                 });
  context.Post("/collections/(.+)",
               [&context, documents](const httplib::Request& request, httplib::Response& response) {
                 DocumentPath path = Allowed(context, request, DocumentAccess::Add, false);
                 std::string id = RandomAlphanumeric(20);
                 // The path names the collection itself here, hence JoinPath rather than
                 // CollectionOf. The new id is returned because the client has no other way to
                 // learn it.
                 documents->Write(JoinPath(path), id, RequiredObject(ParseJsonBody(request), "fields"));
                 ReplyJson(response, {{"id", id}});
               });
  context.Post("/batch/delete", [&context, documents](const httplib::Request& request, httplib::Response& response) {
    std::string callerId = RequireCaller(context, request).userId;
    const Json body = ParseJsonBody(request);
    const Json& paths = RequiredArray(body, "paths");
    // Checked before any path is parsed, which bounds the work one request can ask for.
    if (paths.size() > kMaxBatchPaths) throw RequestError(400, error_code::kInvalidArgument, "too many paths");
    // All paths are parsed and checked before the first delete, so one malformed or forbidden path
    // refuses the whole batch with nothing removed.
    std::vector<DocumentPath> targets;
    for (const Json& text : paths) {
      if (!text.is_string()) throw RequestError(400, error_code::kInvalidArgument, "a path is a text");
      targets.push_back(ParseDocumentPath(text.get<std::string>(), true));
      if (!MayAccess(callerId, targets.back(), DocumentAccess::Delete)) {
        throw RequestError(403, error_code::kPermissionDenied, "not allowed");
      }
    }
    // If a Remove throws, leaving the scope rolls back the earlier ones. It also makes the batch a
    // single commit instead of one synced commit for each path. A path listed twice is harmless,
    // as the second delete finds no row.
    Database::Transaction write(context.db);
    for (const DocumentPath& path : targets) documents->Remove(path);
    write.Commit();
    ReplyJson(response, Json::object());
  });
}

}  // namespace

void RegisterDocumentRoutes(ServerContext& context) {
  // Constructed before any route is added, so the table exists by the first request. Each handler
  // captures its own shared_ptr, which keeps the object alive after this function returns.
  auto documents = std::make_shared<Documents>(context.db);
  RegisterDocumentReads(context, documents);
  RegisterDocumentWrites(context, documents);
}

}  // namespace server
