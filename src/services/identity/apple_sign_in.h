#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services {

// The interactive sign-in's options.
inline constexpr int kAppleLoginFullName = 1;
inline constexpr int kAppleLoginEmail = 2;

enum class AppleCredentialState : int { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
std::string_view AppleCredentialStateName(AppleCredentialState state);

enum class AppleAuthErrorCode : int {
  Unknown = 1000,
  Canceled = 1001,
  InvalidResponse = 1002,
  NotHandled = 1003,
  Failed = 1004
};
std::string_view AppleAuthErrorName(AppleAuthErrorCode code);

struct AppleAuthError {
  AppleAuthErrorCode code = AppleAuthErrorCode::Unknown;
  std::string text;
};

// What an Apple sign-in answers with. Only an Apple-ID credential carries the tokens (bytes of UTF-8 text) and
// the address; another kind (a stored password, say) carries the user id alone.
struct AppleCredential {
  bool appleId = true;
  std::string userId;
  std::string identityToken;
  std::string authorizationCode;
  std::string email;
};

// One Apple sign-in session. Requests answer through their callbacks, which run only inside Update, on the
// main thread.
class AppleSignInManager {
 public:
  using OnCredential = std::function<void(const AppleCredential&)>;
  using OnError = std::function<void(const AppleAuthError&)>;

  virtual ~AppleSignInManager() = default;

  // Delivers the answers that have arrived.
  virtual void Update() = 0;
  // The quick sign-in with an account the device already knows; `nonce` is the hashed nonce.
  virtual void QuickLogin(std::string nonce, OnCredential onCredential, OnError onError) = 0;
  // The interactive sign-in; `options` is a sum of kAppleLogin... bits.
  virtual void LoginWithAppleId(int options, std::string nonce, OnCredential onCredential, OnError onError) = 0;
  virtual void GetCredentialState(std::string appleUserId, std::function<void(AppleCredentialState)> onState,
                                  OnError onError) = 0;
  // Called with a note when Apple withdraws the credential.
  virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) = 0;
};

// Apple sign-in, where the platform has it.
class AppleSignInPlatform {
 public:
  virtual ~AppleSignInPlatform() = default;

  virtual std::unique_ptr<AppleSignInManager> CreateManager() = 0;
};

}  // namespace services
