#pragma once

#include <memory>

#include "services/backend/account_backend.h"
#include "services/backend/http/server_connection.h"
#include "services/backend/http/session_file.h"

namespace services {
class ProviderTokens;
}

namespace services::http {

// The accounts of the game server. The signed-in player's token and record live in the session file, so that a
// launch without the server still knows who plays; the token signs every other request of the connection.
class HttpAccountBackend : public AccountBackend {
 public:
  HttpAccountBackend(std::shared_ptr<ServerConnection> connection, std::shared_ptr<SessionFile> session,
                     std::shared_ptr<ProviderTokens> providerTokens);

  std::optional<BackendUser> CurrentUser() const override;
  engine::Event<>& UserChanged() override;

  engine::Task<BackendUser> SignInAnonymously() override;
  engine::Task<std::optional<BackendUser>> SignInWithCredential(Credential credential) override;
  engine::Task<std::optional<BackendUser>> SignInWithEmail(std::string email, std::string password) override;
  engine::Task<BackendUser> CreateUserWithEmail(std::string email, std::string password) override;
  engine::Task<> SendEmailVerification() override;
  engine::Task<> Reauthenticate(Credential credential) override;
  engine::Task<> UpdatePassword(std::string password) override;
  engine::Task<> SendPasswordResetEmail(std::string email) override;
  engine::Task<> UpdateProfile(std::string displayName, std::string photoUrl) override;
  engine::Task<std::optional<BackendUser>> LinkWithCredential(Credential credential) override;
  engine::Task<std::vector<std::string>> FetchProvidersForEmail(std::string email) override;
  engine::Task<Credential> GameServicesCredential(std::string playerId) override;
  void SignOut() override;

  // Reads the signed-in user's record again; a token the server no longer takes signs the player out. Fails with
  // AuthError (NetworkError when the server cannot be reached).
  engine::Task<> RefreshUser();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace services::http
