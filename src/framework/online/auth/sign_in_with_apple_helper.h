#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "services/backend/account_backend.h"
#include "services/identity/apple_sign_in.h"

namespace orvix {

class AppleAuthUpdater;

// Turns an Apple sign-in into the backend's credential: a quick sign-in first, the interactive one when that
// fails, each with the hash of a fresh nonce. Keeps the Apple user id in a stored preference and forgets it when
// Apple withdraws the credential. Where the platform has no Apple sign-in there is no manager and nothing here
// is called.
class SignInWithAppleHelper {
 public:
  // 64 characters: no capital W.
  static constexpr std::string_view charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  static constexpr const char* AppleUserIdKey = "orvix_appleUserId";

  // None when the interactive sign-in failed.
  static engine::Task<std::optional<services::Credential>> GetCredential();
  // Fails when the quick sign-in does.
  static engine::Task<services::Credential> AttemptQuickLogin();
  static engine::Task<std::optional<services::Credential>> LoginWithAppleId();
  static engine::Task<services::AppleCredentialState> CheckCredentialStatusForUserId(std::string appleUserId);
  // None on failure.
  static engine::Task<std::optional<std::string>> GetAuthorizationCode();
  static void SignOut();
  // Delivers the manager's answers; the updater calls it every frame.
  static void Update();

  static std::string GenerateRandomString(int length);
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
  static void Log(std::string_view msg);

  // The address of the latest successful sign-in; may be empty.
  static const std::string& Email();
  static bool Supported();
  static AppleAuthUpdater* Updater();

 private:
  static void EnsureUpdater();
  static engine::Task<services::AppleCredential> SignIn(bool quick, std::string nonce);
  static services::Credential Accept(const services::AppleCredential& answer, const std::string& rawNonce);
};

}  // namespace orvix
