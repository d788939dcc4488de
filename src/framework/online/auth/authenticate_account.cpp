/*
 * Carries out the account operations beside signing in: creating e-mail accounts, checking and
 * changing passwords, linking providers and signing out. Most go to the account backend and let
 * failures reach the awaiting caller, whereas a password change folds them into its result and
 * linking reports through events. The shared linking flag works as a lock, taken in LinkAccount
 * and released in RunLink once the outcome is known.
 */
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/auth/authenticate_state.h"
#include "framework/online/auth/sign_in_with_apple_helper.h"
#include "services/identity/identity.h"

namespace orvix {
namespace {

using auth_detail::State;

constexpr double kDeleteAccountSeconds = 1.0;

// Reports a missing user as an AuthError, so callers can handle it in the same catch as the
// backend's own refusals.
services::BackendUser SignedInUser() {
  std::optional<services::BackendUser> user = Authenticate::Auth().CurrentUser();
  if (!user) throw services::AuthError(static_cast<int>(services::AuthErrorCode::NotSignedIn), "Nobody is signed in");
  return *user;
}

}  // namespace

engine::Task<services::BackendUser> Authenticate::CreateUserWithEmailAndPassword(std::string email,
                                                                                 std::string password) {
  services::BackendUser user = co_await Auth().CreateUserWithEmail(std::move(email), std::move(password));
  // The account exists by now, so a failure to send the mail fails the task without undoing the
  // creation.
  co_await Auth().SendEmailVerification();
  co_return user;
}

engine::Task<> Authenticate::ReauthenticateWithPassword(std::string password) {
  services::BackendUser user = SignedInUser();
  co_await Auth().Reauthenticate(services::Credential::EmailPassword(user.email, std::move(password)));
}

engine::Task<UpdatePasswordResult> Authenticate::UpdatePasswordAsync(std::string password) {
  UpdatePasswordResult result;
  try {
    co_await Auth().UpdatePassword(std::move(password));
    result.success = true;
  } catch (const services::AuthError& error) {
    // A backend code of 17, for instance, gives the text "17".
    result.error = std::to_string(error.code);
  } catch (...) {
    result.error = "Unknown error";
  }
  co_return result;
}

engine::Task<> Authenticate::SendPasswordResetEmail(std::string email) {
  // The backend's task is returned as it is, with no coroutine around it, so an exception from
  // Auth() is thrown at the call and not at the await.
  return Auth().SendPasswordResetEmail(std::move(email));
}

void Authenticate::LinkAccount(AuthType type) {
  // A call during a running link is dropped without an event. The checks below throw before the
  // flag is set, so a misuse does not block later links.
  if (State().linking) return;
  if (type == AuthType::Anonymous) throw std::invalid_argument("Can not link account with Anonymous type");
  std::optional<services::BackendUser> user = Auth().CurrentUser();
  if (!user) throw std::logic_error("Can not link account with non-auth user");
  State().linking = true;
  RunLink(type, std::move(*user));
}

engine::Task<> Authenticate::RunLink(AuthType type, services::BackendUser user) {
  std::optional<services::BackendUser> linked;
  try {
    if (std::optional<services::Credential> credential = co_await MakeCredential(type)) {
      linked = co_await Auth().LinkWithCredential(std::move(*credential));
      if (linked) {
        co_await UpdateUserProfile(*linked);
        linked = auth_detail::Latest(*linked);
      }
    }
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    // Linking may have succeeded before the profile update threw; the reset makes the outcome a
    // failure all the same.
    linked.reset();
  }
  // Released before the events are raised, so that a listener can start another link at once
  // instead of being turned away.
  State().linking = false;
  if (linked) {
    linkAccountSuccess().Raise(*linked);
  } else {
    // The event has to carry a user, so a failure passes the one who was signed in when linking
    // began.
    linkAccountFailed().Raise(user);
  }
}

void Authenticate::UnlinkAccount() {
  std::optional<services::BackendUser> user = Auth().CurrentUser();
  if (!user || user->isAnonymous || !user->emailVerified) return;
  LogProviders(user->email);
}

engine::Task<> Authenticate::LogProviders(std::string email) {
  std::vector<std::string> providers = co_await Auth().FetchProvidersForEmail(std::move(email));
  std::string joined;
  // The comma goes in front of an entry once there is text before it: "a" and "b" give "a,b".
  for (const std::string& provider : providers) joined += (joined.empty() ? "" : ",") + provider;
  engine::LogInfo("{}", joined);
}

// Ends the device's account sign-in and the backend session; the Apple side has its own call,
// AppleAccountLogout.
void Authenticate::Logout() {
  GoogleAccountLogout();
  Auth().SignOut();
}

void Authenticate::GoogleAccountLogout() {
  // On a device without account sign-in the pointer is null and nothing happens.
  if (const auto& signIn = services::Identity().accountSignIn) signIn->SignOut();
}

void Authenticate::AppleAccountLogout() { SignInWithAppleHelper::SignOut(); }

engine::Task<bool> Authenticate::DeleteAccount() {
  // Awaiting makes this a coroutine, so the exception below reaches the caller through the task
  // and not at the call.
  co_await engine::RealSeconds(kDeleteAccountSeconds);
  throw std::runtime_error("DeleteAccount Not support this platform");
}

}  // namespace orvix
