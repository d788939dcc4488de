#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace services {

// One sign-in method registered on an account, as the profile shows it.
struct ProviderEntry {
  std::string providerId;
  std::string displayName;
  std::string photoUrl;

  bool operator==(const ProviderEntry&) const = default;
};

// The backend's account of the signed-in player.
struct BackendUser {
  std::string userId;
  std::string email;
  bool emailVerified = false;
  bool isAnonymous = true;
  std::string displayName;
  std::string photoUrl;
  std::vector<ProviderEntry> providers;

  bool operator==(const BackendUser&) const = default;
};

// The backend's provider ids.
inline constexpr const char* kPasswordProvider = "password";
inline constexpr const char* kGoogleProvider = "google.com";
inline constexpr const char* kPlayGamesProvider = "playgames.google.com";
inline constexpr const char* kGameCenterProvider = "gc.apple.com";
inline constexpr const char* kAppleProvider = "apple.com";

// What a sign-in or a link proves: a provider's tokens, or an e-mail address and its password.
struct Credential {
  std::string providerId;
  std::string idToken;
  std::string accessToken;
  std::string rawNonce;
  std::string email;
  std::string password;

  static Credential EmailPassword(std::string email, std::string password);
  static Credential Provider(std::string providerId, std::string idToken, std::string accessToken = {},
                             std::string rawNonce = {});
};

// The account backend's error codes (0 and 74 are the account service's own and never come from here).
enum class AuthErrorCode : int {
  InvalidArgument = 1,
  EmailAlreadyInUse = 11,
  InvalidEmail = 12,
  WeakPassword = 13,
  WrongPassword = 14,
  UserNotFound = 15,
  InvalidCredential = 16,
  RequiresRecentLogin = 17,
  TooManyRequests = 18,
  NotSignedIn = 19,
  PermissionDenied = 20,
  ProviderAlreadyLinked = 21,
  NetworkError = 30,
  Internal = 31,
};

// An account operation the backend refused or could not reach; `code` is its number.
class AuthError : public std::runtime_error {
 public:
  AuthError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// The backend kit's authentication: one signed-in user at a time, kept across launches by the backend itself.
// Every task finishes on the main thread in a later frame and fails with AuthError.
class AccountBackend {
 public:
  virtual ~AccountBackend() = default;

  // The signed-in user as the backend last knew it, or none.
  virtual std::optional<BackendUser> CurrentUser() const = 0;
  // Raised after every sign-in, sign-out and change of the signed-in user's record.
  virtual engine::Event<>& UserChanged() = 0;

  virtual engine::Task<BackendUser> SignInAnonymously() = 0;
  // None when the backend answered without a user.
  virtual engine::Task<std::optional<BackendUser>> SignInWithCredential(Credential credential) = 0;
  virtual engine::Task<std::optional<BackendUser>> SignInWithEmail(std::string email, std::string password) = 0;
  // Creates the account and signs it in.
  virtual engine::Task<BackendUser> CreateUserWithEmail(std::string email, std::string password) = 0;
  virtual engine::Task<> SendEmailVerification() = 0;
  virtual engine::Task<> Reauthenticate(Credential credential) = 0;
  virtual engine::Task<> UpdatePassword(std::string password) = 0;
  virtual engine::Task<> SendPasswordResetEmail(std::string email) = 0;
  virtual engine::Task<> UpdateProfile(std::string displayName, std::string photoUrl) = 0;
  virtual engine::Task<std::optional<BackendUser>> LinkWithCredential(Credential credential) = 0;
  // The sign-in methods registered for the signed-in user's own address.
  virtual engine::Task<std::vector<std::string>> FetchProvidersForEmail(std::string email) = 0;
  // The game-services credential of a player the game-services platform has signed in.
  virtual engine::Task<Credential> GameServicesCredential(std::string playerId) = 0;
  virtual void SignOut() = 0;
};

}  // namespace services
