#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/backend/http/http_account_backend.h"
#include "services/backend/http/server_connection.h"
#include "services/backend/in_memory_backend_kit.h"

namespace services::http {

// The backend's start-up over the game server. The device check is a ping: with the server there, the signed-in
// player's record is read again; without it, a player who signed in before plays on from what the device kept,
// and a device that never signed in fails the check (the boot says so and tries again). The analytics switches
// stay on the device, as the in-memory kit keeps them. Short links are the server's; a link the app was started
// with is delivered once the check is done, a short one of the server's own resolved to its long link first.
class HttpBackendKit : public InMemoryBackendKit {
 public:
  HttpBackendKit(std::shared_ptr<ServerConnection> connection, std::shared_ptr<HttpAccountBackend> accounts,
                 std::optional<std::string> launchLink);
  ~HttpBackendKit() override;
  HttpBackendKit(const HttpBackendKit&) = delete;
  HttpBackendKit& operator=(const HttpBackendKit&) = delete;

  engine::Task<DependencyStatus> CheckAndFixDependencies() override;
  engine::Task<std::string> GetIdToken(bool forceRefresh) override;
  engine::Task<ShortLink> CreateShortLink(ShortLinkRequest request) override;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// The server's own short-link path of an address ("/l/CODE"), or none for any other address.
std::optional<std::string> ShortLinkPath(const std::string& baseUrl, const std::string& link);

}  // namespace services::http
