/*
 * Runs the sign-in flows and holds the state they share with linking and the credential makers. A
 * login call starts a task that nobody awaits: it obtains a credential where one is needed, signs
 * in through the account backend, fills in a missing profile and reads the user again. Errors are
 * caught inside that task, since no caller is there to receive them, and become the code of the
 * failure event.
 */
#include "framework/online/auth/authenticate.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "framework/online/auth/authenticate_state.h"
#include "services/backend/backend.h"

namespace orvix {
namespace auth_detail {

// Built on first use. The null test runs at every call, so a holder that has been emptied gets a
// new state with its makers registered again.
AuthState& State() {
  static engine::ProcessState<std::shared_ptr<AuthState>> state;
  if (!state.Get()) {
    state.Get() = std::make_shared<AuthState>();
    // Searched in this order; the anonymous account and the provider-less kind have no maker.
    auto& makers = state.Get()->credentialCreators;
    makers.emplace(AuthType::GameCenter, &Authenticate::GetGameCenterCredential);
    makers.emplace(AuthType::Apple, &Authenticate::GetAppleCredential);
    makers.emplace(AuthType::PlayGames, &Authenticate::GetPlayGamesCredential);
    makers.emplace(AuthType::Google, &Authenticate::GetGoogleCredential);
  }
  return *state.Get();
}

// A profile update can make the given copy stale, so the backend's current user is preferred. The
// id check keeps the given one when nobody, or somebody else, is signed in by now.
services::BackendUser Latest(const services::BackendUser& user) {
  std::optional<services::BackendUser> current = Authenticate::Auth().CurrentUser();
  return current && current->userId == user.userId ? *current : user;
}

}  // namespace auth_detail

namespace {

using auth_detail::State;

// Thrown inside a sign-in that got no user back.
struct NoUser {};

// Every sign-in ends in exactly one of the two events.
void Announce(const std::optional<services::BackendUser>& user, int code) {
  if (user) {
    Authenticate::authenticateSuccess().Raise(*user);
  } else {
    Authenticate::authenticateFailed().Raise(code);
  }
}

}  // namespace

std::string_view AuthTypeName(AuthType type) {
  switch (type) {
    case AuthType::Anonymous: return "Anonymous";
    case AuthType::Google: return "Google";
    case AuthType::PlayGames: return "PlayGames";
    case AuthType::Facebook: return "Facebook";
    case AuthType::Apple: return "Apple";
    case AuthType::GameCenter: return "GameCenter";
  }
  // Reached only for a number outside the enumerators, since each named kind returns above.
  return "Unknown";
}

// Throws while the backend has no accounts; inside the login tasks that lands in the catch-all and
// is announced with kNoCode.
services::AccountBackend& Authenticate::Auth() {
  const std::shared_ptr<services::AccountBackend>& accounts = services::Backend().accounts;
  if (!accounts) throw std::logic_error("The backend has no accounts");
  return *accounts;
}

const std::optional<services::Credential>& Authenticate::Credential() { return State().credential; }
bool Authenticate::Linking() { return State().linking; }
const std::optional<std::string>& Authenticate::LinkingEmail() { return State().linkingEmail; }
const std::map<AuthType, Authenticate::CredentialMaker>& Authenticate::CredentialCreators() {
  return State().credentialCreators;
}

AuthenicateEvent& Authenticate::authenticateSuccess() { return State().authenticateSuccess; }
engine::Event<int>& Authenticate::authenticateFailed() { return State().authenticateFailed; }
AuthenicateEvent& Authenticate::linkAccountSuccess() { return State().linkAccountSuccess; }
AuthenicateEvent& Authenticate::linkAccountFailed() { return State().linkAccountFailed; }

void Authenticate::Login(AuthType type) { RunLogin(type); }

void Authenticate::LoginWithCredential(std::optional<services::Credential> credential) {
  // Without a credential the call ends at the log line: no task starts and neither event is
  // raised.
  if (!credential) {
    engine::LogError("Credential is null");
    return;
  }
  RunLoginWithCredential(std::move(*credential));
}

void Authenticate::LoginWithEmail(std::string email, std::string password) {
  RunLoginWithEmail(std::move(email), std::move(password));
}

// Clearing the stored credential first keeps a failed, declined or unsupported attempt from
// leaving an earlier one readable through Credential(). Anonymous and Facebook have no maker and
// give none.
engine::Task<std::optional<services::Credential>> Authenticate::MakeCredential(AuthType type) {
  State().credential.reset();
  auto maker = CredentialCreators().find(type);
  if (maker == CredentialCreators().end()) {
    engine::LogError("Credential of {} is not avaiable", AuthTypeName(type));
    co_return std::nullopt;
  }
  // The copy lives in the coroutine's own frame, so the callable survives the await whatever
  // happens to the map meanwhile.
  CredentialMaker make = maker->second;
  std::optional<services::Credential> credential = co_await make();
  State().credential = credential;
  co_return credential;
}

// The profile update comes before Latest so that the returned user can carry the new name and
// photo. An error from that update propagates as well and makes the login a failed one.
engine::Task<services::BackendUser> Authenticate::SignInWith(services::Credential credential) {
  std::optional<services::BackendUser> user = co_await Auth().SignInWithCredential(std::move(credential));
  if (!user) throw NoUser{};
  co_await UpdateUserProfile(*user);
  co_return auth_detail::Latest(*user);
}

// Anonymous goes straight to the backend, the other kinds need a credential first. Facebook, for
// example, finds no maker, so the user stays empty and authenticateFailed is raised with 0.
engine::Task<> Authenticate::RunLogin(AuthType type) {
  std::optional<services::BackendUser> user;
  int code = kNoCode;
  try {
    if (type == AuthType::Anonymous) {
      user = co_await Auth().SignInAnonymously();
    } else if (std::optional<services::Credential> credential = co_await MakeCredential(type)) {
      user = co_await SignInWith(std::move(*credential));
    }
  } catch (const services::AuthError& error) {
    code = error.code;
  } catch (...) {
    // A provider's own failure, or no user: a failure without a backend code.
  }
  // Raised outside the try, so an exception from a listener is not taken for a failed sign-in and
  // answered with a second event.
  Announce(user, code);
}

// Unlike the other sign-ins a backend failure here was once only logged; it is a failed sign-in like any other.
engine::Task<> Authenticate::RunLoginWithCredential(services::Credential credential) {
  std::optional<services::BackendUser> user;
  int code = kNoCode;
  try {
    // The user is assigned only once SignInWith has completed, so the handlers below have nothing
    // to reset.
    user = co_await SignInWith(std::move(credential));
  } catch (const services::AuthError& error) {
    code = error.code;
  } catch (...) {
  }
  Announce(user, code);
}

engine::Task<> Authenticate::RunLoginWithEmail(std::string email, std::string password) {
  std::optional<services::BackendUser> user;
  int code = kNoCode;
  try {
    user = co_await Auth().SignInWithEmail(std::move(email), std::move(password));
    if (user && !user->emailVerified) {
      // Stays signed in; the boot signs such an account out at the next launch.
      user.reset();
      // With the user emptied, Announce raises authenticateFailed with 74, which a listener can
      // tell from kNoCode's 0.
      code = kEmailNotVerified;
    } else if (user) {
      co_await UpdateUserProfile(*user);
      user = auth_detail::Latest(*user);
    }
  } catch (const services::AuthError& error) {
    // The user is already set when the profile update throws; without the reset Announce would
    // report a success.
    user.reset();
    code = error.code;
  } catch (...) {
    user.reset();
  }
  Announce(user, code);
}

// Taking the user by value keeps the reference into its providers valid while the update is
// awaited. The test for an empty provider list is also what makes front() valid.
engine::Task<> Authenticate::UpdateUserProfile(services::BackendUser user) {
  if (!user.displayName.empty() || user.providers.empty()) co_return;
  const services::ProviderEntry& first = user.providers.front();
  co_await Auth().UpdateProfile(first.displayName, first.photoUrl);
}

}  // namespace orvix
