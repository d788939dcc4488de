#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "services/backend/http/http_account_backend.h"
#include "services/backend/http/http_backend_kit.h"
#include "services/backend/http/http_document_store.h"
#include "services/backend/http/http_functions.h"
#include "services/identity/device_account_sign_in.h"

namespace services::http {

struct HttpBackendOptions {
  // The game server's address, "http://127.0.0.1:8480" say.
  std::string serverUrl;
  // Where the sign-in, the outbox, the kept documents and configuration and the device's accounts live.
  std::filesystem::path folder;
  // A link the app was started with, delivered as a received link.
  std::optional<std::string> launchLink;
  // Whether the game-services stand-in signs in.
  bool gameServicesSignIn = false;
};

// Every face of the backend over one connection to the game server.
struct HttpBackend {
  std::shared_ptr<ServerConnection> connection;
  std::shared_ptr<HttpAccountBackend> accounts;
  std::shared_ptr<HttpBackendKit> kit;
  std::shared_ptr<HttpDocumentStore> documents;
  std::shared_ptr<HttpFunctions> functions;
  std::shared_ptr<DeviceAccountSignIn> accountSignIn;
  std::shared_ptr<DeviceGameServices> gameServices;
};

// Makes the backend and installs it in place of the in-memory one: kit, documents, functions and accounts, the
// remote configuration and the device's identity stand-ins.
HttpBackend InstallHttpBackend(const HttpBackendOptions& options);

}  // namespace services::http
