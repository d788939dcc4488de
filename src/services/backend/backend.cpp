/*
 * Holds the process's backend parts together in one resettable slot, which Backend fills with the
 * in-memory set on first use.
 */
#include "services/backend/backend.h"

#include "engine/core/process_reset.h"
#include "services/backend/in_memory_accounts.h"
#include "services/backend/in_memory_backend_kit.h"
#include "services/backend/in_memory_document_store.h"
#include "services/backend/in_memory_functions.h"

namespace services {
namespace {

BackendServices& Slot() {
  static engine::ProcessState<BackendServices> slot;
  return slot.Get();
}

}  // namespace

const BackendServices& Backend() {
  // The kit alone marks the slot as filled: a set installed without one is replaced here as a
  // whole, its other parts included.
  if (!Slot().kit) InstallInMemoryBackend();
  return Slot();
}

void SetBackend(BackendServices services) { Slot() = std::move(services); }

InMemoryBackend InstallInMemoryBackend() {
  InMemoryBackend backend{std::make_shared<InMemoryBackendKit>(), std::make_shared<InMemoryDocumentStore>(),
                          std::make_shared<InMemoryFunctions>(), std::make_shared<InMemoryAccounts>()};
  SetBackend({backend.kit, backend.documents, backend.functions, backend.accounts});
  return backend;
}

}  // namespace services
