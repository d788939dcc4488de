#include "framework/startup/steps/authenticate_user.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/tween/value_tweens.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"
#include "framework/startup/login/player_login.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

constexpr float kSignInDelaySeconds = 0.2f;
constexpr const char* kPasswordProvider = "password";
constexpr const char* kNameAttribute = "Name";

AuthenticateUser::UserReader& Reader() {
  static engine::ProcessState<AuthenticateUser::UserReader> reader;
  return reader.Get();
}

std::optional<SignedInUser> CurrentUser() {
  const AuthenticateUser::UserReader& reader = Reader();
  return reader ? reader() : std::nullopt;
}

bool SignInOn() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->AuthenticateUser();
}

bool Verbose() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->VerboseLog();
}

}  // namespace

bool SignedInUser::NeedsEmailVerification() const {
  bool password = std::ranges::any_of(
      providerIds, [](const std::string& provider) { return provider.find(kPasswordProvider) != std::string::npos; });
  return password && !isEmailVerified;
}

void AuthenticateUser::Reflect(engine::TypeInfo<AuthenticateUser>& type) {
  type.Base<BootStep>().Field("requireAuthEvent", &AuthenticateUser::requireAuthEvent);
}

void AuthenticateUser::SetCurrentUserReader(UserReader reader) { Reader() = std::move(reader); }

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
                                 FirebaseManager::onInitialized().Add([this] { SignIn(); }, this);
                               }
                             })
      .InRealTime()
      .SetTarget(*this);
}

void AuthenticateUser::SignIn() {
  FirebaseManager::onInitialized().RemoveOwner(this);
  std::optional<SignedInUser> user = CurrentUser();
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
  if (user->NeedsEmailVerification()) {
    tracking::TrackingManager::OnAuthFailed();
    requireAuthEvent.Raise();
    return;
  }
  OnAuthenticateSuccess(*user);
}

void AuthenticateUser::OnAuthenticateSuccess(const SignedInUser& user) {
  if (Verbose()) engine::LogInfo("OnAuthenticateSuccess {}", user.userId);
  if (UserData::UserId() != user.userId) {
    UserData::SetUserId(user.userId);
    UserData::SetLinked(!user.isAnonymous);
    UserData::SetAttr(kNameAttribute, user.displayName);
  }
  tracking::TrackingManager::OnAuthSuccess();
  tracking::TrackingManager::OnUserLogin(user.userId);
  Complete();
}

}  // namespace orvix
