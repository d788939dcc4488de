#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/online/auth/auth_type.h"
#include "services/backend/account_backend.h"
#include "services/identity/game_services.h"

namespace orvix {

// The outcome of a password change: `error` is empty on success, else the backend's code in decimal or
// "Unknown error".
struct UpdatePasswordResult {
  bool success = false;
  std::string error;
};

using AuthenicateEvent = engine::Event<const services::BackendUser&>;

// The player's account, process-wide: signs in (anonymously, with a provider, with e-mail and password), makes
// e-mail accounts, changes and resets passwords, links providers, signs out, and finds the game-services player.
// Sign-ins and links answer through the four events, never to their caller; the rest return tasks.
class Authenticate {
 public:
  using CredentialMaker = std::function<engine::Task<std::optional<services::Credential>>()>;

  // Reason codes of this service's own; every other code is the backend's.
  static constexpr int kNoCode = 0;
  static constexpr int kEmailNotVerified = 74;

  // The backend's accounts, through which every operation goes.
  static services::AccountBackend& Auth();

  static void Login(AuthType type);
  static void LoginWithCredential(std::optional<services::Credential> credential);
  static void LoginWithEmail(std::string email, std::string password);
  static engine::Task<services::BackendUser> CreateUserWithEmailAndPassword(std::string email, std::string password);
  static engine::Task<> ReauthenticateWithPassword(std::string password);
  // Never fails.
  static engine::Task<UpdatePasswordResult> UpdatePasswordAsync(std::string password);
  static engine::Task<> SendPasswordResetEmail(std::string email);
  // Gives a user without a display name the name and photo of its first provider.
  static engine::Task<> UpdateUserProfile(services::BackendUser user);
  static void LinkAccount(AuthType type);
  // Only writes the user's providers to the log.
  static void UnlinkAccount();
  static void Logout();
  // Not possible on this platform: fails after a second.
  static engine::Task<bool> DeleteAccount();
  static engine::Task<services::GameServicesUser> LoadSocialUser();

  static engine::Task<std::optional<services::Credential>> GetGoogleCredential();
  static engine::Task<std::optional<services::Credential>> GetPlayGamesCredential();
  static engine::Task<std::optional<services::Credential>> GetAppleCredential();
  static engine::Task<std::optional<services::Credential>> GetGameCenterCredential();
  static void GoogleAccountLogout();
  static void AppleAccountLogout();

  static const std::optional<services::Credential>& Credential();
  static bool Linking();
  static const std::optional<std::string>& LinkingEmail();
  static const std::map<AuthType, CredentialMaker>& CredentialCreators();

  static AuthenicateEvent& authenticateSuccess();
  static engine::Event<int>& authenticateFailed();
  static AuthenicateEvent& linkAccountSuccess();
  static AuthenicateEvent& linkAccountFailed();

 private:
  static engine::Task<> RunLogin(AuthType type);
  static engine::Task<> RunLoginWithCredential(services::Credential credential);
  static engine::Task<> RunLoginWithEmail(std::string email, std::string password);
  static engine::Task<> RunLink(AuthType type, services::BackendUser user);
  static engine::Task<> LogProviders(std::string email);
  static engine::Task<std::optional<services::Credential>> MakeCredential(AuthType type);
  static engine::Task<services::BackendUser> SignInWith(services::Credential credential);
};

}  // namespace orvix
