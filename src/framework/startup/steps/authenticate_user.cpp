/*
 * Settles who the player is before the boot goes on. With sign-in off the step makes an offline id
 * and completes at once. Otherwise it waits a moment, then for the backend, and SignIn either
 * accepts the current account or raises requireAuthEvent and stays open. In that second case the
 * subscription to authenticateSuccess finishes the step later, through the same
 * OnAuthenticateSuccess that a signed-in account takes directly.
 */
#include "framework/startup/steps/authenticate_user.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/value_tweens.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"
#include "framework/startup/login/player_login.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

constexpr float kSignInDelaySeconds = 0.2f;
constexpr const char* kNameAttribute = "Name";

// A missing configuration counts as sign-in off, which leads to the offline id.
bool SignInOn() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->AuthenticateUser();
}

bool Verbose() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->VerboseLog();
}

}  // namespace

bool NeedsEmailVerification(const services::BackendUser& user) {
  bool password = std::ranges::any_of(user.providers, [](const services::ProviderEntry& entry) {
    // Looks for the provider name inside the id, so an id that merely contains it also counts. One
    // such entry is enough, even when the user has other providers linked.
    return entry.providerId.find(services::kPasswordProvider) != std::string::npos;
  });
  return password && !user.emailVerified;
}

void AuthenticateUser::Reflect(engine::TypeInfo<AuthenticateUser>& type) {
  type.Base<BootStep>().Field("requireAuthEvent", &AuthenticateUser::requireAuthEvent);
}

void AuthenticateUser::OnStep() {
  if (!SignInOn()) {
    login::MakeOfflineId();
    Complete();
    return;
  }
  // Real time: the game's time scale must not hold the sign-in back.
  engine::tween::DelayedCall(kSignInDelaySeconds,
                             [this] {
                               if (FirebaseManager::Initialized()) {
                                 SignIn();
                               } else {
                                 // The step is the owner of this listener, which lets SignIn and
                                 // OnDestroy remove it without keeping a handle.
                                 FirebaseManager::onInitialized().Add([this] { SignIn(); }, this);
                               }
                             })
      .InRealTime()
      .SetTarget(*this);
}

void AuthenticateUser::SignIn() {
  FirebaseManager::onInitialized().RemoveOwner(this);
  // Removed before it is added, so that running SignIn again leaves one listener and a success
  // completes the step once.
  Authenticate::authenticateSuccess().RemoveOwner(this);
  Authenticate::authenticateSuccess().Add([this](const services::BackendUser& user) { OnAuthenticateSuccess(user); },
                                          this);
  std::optional<services::BackendUser> user = Authenticate::Auth().CurrentUser();
  if (!user) {
    engine::tween::DelayedCall(kSignInDelaySeconds,
                               [this] {
                                 tracking::TrackingManager::OnAuthRequired();
                                 requireAuthEvent.Raise();
                               })
        .InRealTime()
        .SetTarget(*this);
    return;
  }
  if (NeedsEmailVerification(*user)) {
    // The unverified account is signed out before the panel is asked for. The success listener
    // added above stays, so a later sign-in can still complete the step.
    Authenticate::Logout();
    tracking::TrackingManager::OnAuthFailed();
    requireAuthEvent.Raise();
    return;
  }
  OnAuthenticateSuccess(*user);
}

void AuthenticateUser::OnAuthenticateSuccess(const services::BackendUser& user) {
  if (Verbose()) engine::LogInfo("OnAuthenticateSuccess {}", user.userId);
  // Later sign-ins in the same session must not complete this step again.
  Authenticate::authenticateSuccess().RemoveOwner(this);
  // A returning player with the same id keeps the stored name and linked flag; only a different id
  // overwrites them.
  if (UserData::UserId() != user.userId) {
    UserData::SetUserId(user.userId);
    UserData::SetLinked(!user.isAnonymous);
    UserData::SetAttr(kNameAttribute, user.displayName);
  }
  tracking::TrackingManager::OnAuthSuccess();
  tracking::TrackingManager::OnUserLogin(user.userId);
  Complete();
}

void AuthenticateUser::OnDestroy() {
  // Both listeners capture this, so they must be gone before the step is.
  FirebaseManager::onInitialized().RemoveOwner(this);
  Authenticate::authenticateSuccess().RemoveOwner(this);
}

}  // namespace orvix
