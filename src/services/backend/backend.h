#pragma once

#include <memory>

#include "services/backend/backend_kit.h"
#include "services/backend/callable_functions.h"
#include "services/backend/document_store.h"

namespace services {

class InMemoryBackendKit;
class InMemoryDocumentStore;
class InMemoryFunctions;

// The three faces of the backend the app talks to.
struct BackendServices {
  std::shared_ptr<BackendKit> kit;
  std::shared_ptr<DocumentStore> documents;
  std::shared_ptr<CallableFunctions> functions;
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
};
InMemoryBackend InstallInMemoryBackend();

}  // namespace services
