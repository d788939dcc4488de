/*
 * Bridges a callback-based Apple sign-in manager to awaitable tasks and builds a backend
 * credential from its answer. GetCredential tries the quick login and falls back to the
 * interactive one; each makes a raw nonce, sends Apple its hash and passes the answer with the raw
 * nonce to Accept. One process-wide state holds the manager, the updater and the last email.
 * Answers arrive through Update, so the updater has to exist before a request is awaited. Errors
 * from Apple travel as AppleFailure, which keeps them apart from a missing manager.
 */
#include "framework/online/auth/sign_in_with_apple_helper.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/secure_random.h"
#include "engine/crypto/sha256.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "framework/online/auth/apple_auth_updater.h"
#include "services/identity/identity.h"

namespace orvix {
namespace {

// With 64 possible characters each one carries 6 bits, so a nonce holds 32 * 6 = 192 random bits.
constexpr int kNonceLength = 32;
constexpr std::size_t kRandomBatch = 16;
constexpr int kInteractiveOptions = services::kAppleLoginFullName | services::kAppleLoginEmail;

// setUp is separate from appleAuth because a null manager is a valid answer on a platform without
// Apple sign-in and must not cause a new attempt at every call.
struct AppleState {
  bool setUp = false;
  std::unique_ptr<services::AppleSignInManager> appleAuth;
  engine::Handle<AppleAuthUpdater> appleAuthUpdater;
  std::string email;
};

AppleState& State() {
  static engine::ProcessState<std::shared_ptr<AppleState>> state;
  if (!state.Get()) state.Get() = std::make_shared<AppleState>();
  AppleState& apple = *state.Get();
  if (!apple.setUp) {
    apple.setUp = true;
    if (const auto& platform = services::Identity().apple) apple.appleAuth = platform->CreateManager();
  }
  return apple;
}

// Throws instead of returning null, so callers need no check of their own. It is a plain
// runtime_error, which handlers for AppleFailure let through.
services::AppleSignInManager& Manager() {
  if (!State().appleAuth) throw std::runtime_error("Apple sign-in is not available on this platform");
  return *State().appleAuth;
}

// An Apple sign-in that answered with an error.
struct AppleFailure : std::runtime_error {
  // The base class is initialised before the member, so error.code is read before error is moved
  // away. what() returns the code's name.
  explicit AppleFailure(services::AppleAuthError error)
      : std::runtime_error(std::string(services::AppleAuthErrorName(error.code))), error(std::move(error)) {}
  services::AppleAuthError error;
};

void ForgetAppleUser() {
  engine::Preferences::Get().DeleteKey(SignInWithAppleHelper::AppleUserIdKey);
  engine::Preferences::Get().Save();
}

}  // namespace

bool SignInWithAppleHelper::Supported() { return State().appleAuth != nullptr; }

const std::string& SignInWithAppleHelper::Email() { return State().email; }

AppleAuthUpdater* SignInWithAppleHelper::Updater() {
  const engine::Handle<AppleAuthUpdater>& updater = State().appleAuthUpdater;
  return updater ? &*updater : nullptr;
}

void SignInWithAppleHelper::Log(std::string_view msg) { engine::LogInfo("[SignInWithAppleHelper] {}", msg); }

std::string SignInWithAppleHelper::GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string result;
  while (static_cast<int>(result.size()) < length) {
    engine::Bytes batch = engine::SecureRandomBytes(kRandomBatch);
    for (std::uint8_t byte : batch) {
      if (static_cast<int>(result.size()) == length) break;
      // Bytes from 64 up are dropped, not wrapped, which keeps the characters equally likely: byte
      // 10 gives 'A', byte 200 gives nothing. About a quarter of the bytes pass, so a batch of 16
      // yields some 4 characters and a nonce of 32 takes about 8 batches.
      if (byte < charset.size()) result += charset[byte];
    }
  }
  return result;
}

std::string SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  engine::Sha256Digest digest =
      engine::Sha256(engine::ByteView(reinterpret_cast<const std::uint8_t*>(rawNonce.data()), rawNonce.size()));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // High half first: byte 0xa5 becomes "a5", and the 32-byte digest becomes 64 lowercase digits.
  for (std::uint8_t byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return hex;
}

// Creates the updater once; keeping its object across scene loads lets a pending sign-in still get
// its answer after a load.
void SignInWithAppleHelper::EnsureUpdater() {
  AppleState& state = State();
  if (state.appleAuthUpdater) return;
  engine::SceneObject& object = engine::World::Get().CreateObject("Apple Auth Updater");
  state.appleAuthUpdater = engine::Handle<AppleAuthUpdater>(object.AddComponent<AppleAuthUpdater>());
  engine::World::Get().KeepAcrossLoads(object);
}

void SignInWithAppleHelper::Update() {
  if (State().appleAuth) State().appleAuth->Update();
}

void SignInWithAppleHelper::SignOut() { ForgetAppleUser(); }

engine::Task<services::AppleCredential> SignInWithAppleHelper::SignIn(bool quick, std::string nonce) {
  // The callbacks capture answer by value, because this function may return before Apple replies
  // and a reference would then dangle.
  engine::TaskSource<services::AppleCredential> answer;
  auto onCredential = [answer](const services::AppleCredential& credential) mutable { answer.SetResult(credential); };
  auto onError = [answer](const services::AppleAuthError& error) mutable {
    answer.SetError(std::make_exception_ptr(AppleFailure(error)));
  };
  if (quick) {
    Manager().QuickLogin(std::move(nonce), onCredential, onError);
  } else {
    Manager().LoginWithAppleId(kInteractiveOptions, std::move(nonce), onCredential, onError);
  }
  return answer.GetTask();
}

// The backend gets the raw nonce while Apple got only its hash, so the backend can hash it again
// and match it with the identity token. The user id is saved to the preferences, the email only
// kept in memory.
services::Credential SignInWithAppleHelper::Accept(const services::AppleCredential& answer,
                                                   const std::string& rawNonce) {
  services::Credential credential = services::Credential::Provider(services::kAppleProvider, answer.identityToken,
                                                                   answer.authorizationCode, rawNonce);
  State().email = answer.email;
  engine::Preferences::Get().SetString(AppleUserIdKey, answer.userId);
  engine::Preferences::Get().Save();
  engine::LogInfo("ret.proder {}", credential.providerId);
  return credential;
}

engine::Task<std::optional<services::Credential>> SignInWithAppleHelper::GetCredential() {
  // Has to come first: without the updater nothing would deliver the answers awaited below.
  EnsureUpdater();
  Manager().SetCredentialsRevokedCallback([](const std::string& note) {
    Log("Received revoked callback " + note);
    ForgetAppleUser();
  });
  std::optional<services::Credential> credential;
  try {
    credential = co_await AttemptQuickLogin();
  } catch (const std::exception&) {
    // The quick sign-in only decides whether the player is asked.
  }
  // C++ forbids co_await inside a handler, so the fallback runs after it.
  if (credential) co_return credential;
  co_return co_await LoginWithAppleId();
}

engine::Task<services::Credential> SignInWithAppleHelper::AttemptQuickLogin() {
  std::string rawNonce = GenerateRandomString(kNonceLength);
  services::AppleCredential answer;
  try {
    answer = co_await SignIn(true, GenerateSHA256NonceFromRawNonce(rawNonce));
  } catch (const AppleFailure& failure) {
    Log(fmt::format("Quick Login Failed  {} {}", failure.what(), failure.error.text));
    throw std::runtime_error(failure.what());
  }
  if (!answer.appleId) {
    engine::LogInfo("Quick Login appleIdCredential is null");
    throw std::runtime_error("Quick Login appleIdCredential is null");
  }
  co_return Accept(answer, rawNonce);
}

engine::Task<std::optional<services::Credential>> SignInWithAppleHelper::LoginWithAppleId() {
  std::string rawNonce = GenerateRandomString(kNonceLength);
  std::optional<services::AppleCredential> answer;
  try {
    answer = co_await SignIn(false, GenerateSHA256NonceFromRawNonce(rawNonce));
  } catch (const AppleFailure& failure) {
    Log(fmt::format("Sign in with Apple failed {} {}", failure.what(), failure.error.text));
  }
  // Empty covers both an error from Apple and an answer whose appleId is unset; a missing manager
  // throws instead.
  if (!answer || !answer->appleId) co_return std::nullopt;
  co_return Accept(*answer, rawNonce);
}

engine::Task<services::AppleCredentialState> SignInWithAppleHelper::CheckCredentialStatusForUserId(
    std::string appleUserId) {
  engine::TaskSource<services::AppleCredentialState> answer;
  Manager().GetCredentialState(
      std::move(appleUserId), [answer](services::AppleCredentialState state) mutable { answer.SetResult(state); },
      [answer](const services::AppleAuthError& error) mutable {
        answer.SetError(std::make_exception_ptr(AppleFailure(error)));
      });
  services::AppleCredentialState state;
  try {
    state = co_await answer.GetTask();
  } catch (const AppleFailure& failure) {
    Log(fmt::format("Error while trying to get credential state {} {}", failure.what(), failure.error.text));
    throw std::runtime_error(failure.what());
  }
  Log(std::string("GetCredentialState ") + std::string(services::AppleCredentialStateName(state)));
  // Only these two states drop the stored user id; the others leave it alone.
  if (state == services::AppleCredentialState::Revoked || state == services::AppleCredentialState::NotFound) {
    ForgetAppleUser();
  }
  co_return state;
}

engine::Task<std::optional<std::string>> SignInWithAppleHelper::GetAuthorizationCode() {
  EnsureUpdater();
  std::string rawNonce = GenerateRandomString(kNonceLength);
  const auto& platform = services::Identity().apple;
  if (!platform) throw std::runtime_error("Apple sign-in is not available on this platform");
  State().appleAuth = platform->CreateManager();
  std::optional<services::AppleCredential> answer;
  try {
    answer = co_await SignIn(false, GenerateSHA256NonceFromRawNonce(rawNonce));
  } catch (const AppleFailure& failure) {
    engine::LogWarning("Sign in with Apple failed {} {}", failure.what(), failure.error.text);
  }
  if (!answer) co_return std::nullopt;
  // Only the code is passed on: Accept is not called, so the stored user id and email stay as they
  // were.
  co_return answer->authorizationCode;
}

}  // namespace orvix
