#pragma once

#include <filesystem>
#include <memory>

#include "services/backend/document_store.h"
#include "services/backend/http/kept_documents.h"
#include "services/backend/http/server_connection.h"

namespace services::http {

// The game server's documents, never rolling the player's progress back. A write of a document goes first into
// the persistent outbox and into the kept copy of that document, and is done once it is kept; the outbox is sent
// in order and each write leaves it only when the server has answered it (a refusal drops it with a warning, an
// outage keeps it and tries again). A read gives the server's document with the writes still waiting applied;
// when the server cannot be reached, the kept copy. Additions, listings and batch deletes go straight to the
// server: they are the invite lists, not the player's progress.
class HttpDocumentStore : public DocumentStore {
 public:
  static constexpr double kRetrySeconds = 2;

  // The outbox and the kept documents live in `folder`; writes left by an earlier run are sent at once.
  HttpDocumentStore(std::shared_ptr<ServerConnection> connection, const std::filesystem::path& folder);
  ~HttpDocumentStore() override;

  engine::Task<> Set(DocumentReference document, engine::Value fields) override;
  engine::Task<> Update(DocumentReference document, std::vector<FieldUpdate> updates) override;
  engine::Task<std::optional<engine::Value>> Get(DocumentReference document) override;
  engine::Task<> Delete(DocumentReference document) override;
  engine::Task<std::string> Add(std::string collection, engine::Value fields) override;
  engine::Task<std::vector<StoredDocument>> List(std::string collection) override;
  engine::Task<> DeleteAll(std::vector<DocumentReference> documents) override;

  // Writes not yet answered by the server.
  std::size_t PendingWrites() const;
  // Starts sending the outbox when it is not being sent already (after a sign-in, say).
  void SendPending();

  struct Shared;

 private:
  engine::Task<> Queue(PendingWrite write);

  std::shared_ptr<Shared> shared_;
};

}  // namespace services::http
