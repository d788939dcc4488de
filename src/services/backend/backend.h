#pragma once

#include <memory>

#include "services/backend/account_backend.h"
#include "services/backend/backend_kit.h"
#include "services/backend/callable_functions.h"
#include "services/backend/document_store.h"

namespace services {

class InMemoryAccounts;
class InMemoryBackendKit;
class InMemoryDocumentStore;
class InMemoryFunctions;

// The faces of the backend the app talks to.
struct BackendServices {
  std::shared_ptr<BackendKit> kit;
  std::shared_ptr<DocumentStore> documents;
  std::shared_ptr<CallableFunctions> functions;
  std::shared_ptr<AccountBackend> accounts;
};

// The in-memory backend until another is installed: with no server the app still starts, and keeps its
// documents for the run.
const BackendServices& Backend();
void SetBackend(BackendServices services);

// A fresh in-memory backend, installed; its parts are kept here for those who steer it.
struct InMemoryBackend {
  std::shared_ptr<InMemoryBackendKit> kit;
  std::shared_ptr<InMemoryDocumentStore> documents;
  std::shared_ptr<InMemoryFunctions> functions;
  std::shared_ptr<InMemoryAccounts> accounts;
};
InMemoryBackend InstallInMemoryBackend();

}  // namespace services
