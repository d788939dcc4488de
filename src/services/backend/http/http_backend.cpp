/*
 * Builds the HTTP backend's parts and registers them with the rest of the services. The parts
 * share two things: one server connection, and one set of provider tokens used by the account
 * backend and both device sign-ins. Construction follows dependency order, so the accounts exist
 * before the kit that takes them, and the documents before the handler that captures them. The Set
 * calls come last, once each part is complete.
 */
#include "services/backend/http/http_backend.h"

#include "services/backend/backend.h"
#include "services/identity/identity.h"
#include "services/remote_config/http_remote_config.h"

namespace services::http {
namespace {

constexpr const char* kConfigFileName = "remote_config.json";

}  // namespace

HttpBackend InstallHttpBackend(const HttpBackendOptions& options) {
  HttpBackend backend;
  backend.connection = std::make_shared<ServerConnection>(options.serverUrl);
  auto session = std::make_shared<SessionFile>(options.folder / SessionFile::kFileName);
  auto tokens = std::make_shared<ProviderTokens>(backend.connection, options.folder / ProviderTokens::kFileName);
  backend.accounts = std::make_shared<HttpAccountBackend>(backend.connection, session, tokens);
  backend.kit = std::make_shared<HttpBackendKit>(backend.connection, backend.accounts, options.launchLink);
  backend.documents = std::make_shared<HttpDocumentStore>(backend.connection, options.folder);
  backend.functions = std::make_shared<HttpFunctions>(backend.connection);
  backend.accountSignIn = std::make_shared<DeviceAccountSignIn>(tokens);
  // Given the same tokens object as the accounts.
  backend.gameServices = std::make_shared<DeviceGameServices>(tokens, options.gameServicesSignIn);
  // Writes left from a run that ended before the server answered them go out once someone is signed in.
  backend.accounts->UserChanged().Add([documents = backend.documents] { documents->SendPending(); });
  // The globals and the returned struct share ownership, so a caller may drop its copy.
  SetBackend({backend.kit, backend.documents, backend.functions, backend.accounts});
  // No Apple sign-in on this platform.
  SetIdentity({backend.accountSignIn, backend.gameServices, nullptr});
  SetRemoteConfigBackend(std::make_unique<HttpRemoteConfig>(backend.connection, options.folder / kConfigFileName));
  return backend;
}

}  // namespace services::http
