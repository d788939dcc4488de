#include "game/meta/profile/social_login.h"

#include <exception>

#include "engine/core/log.h"
#include "framework/online/auth/authenticate.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/profile/user_profile_handler.h"
#include "game/state/user_property.h"

namespace game {

void SocialLogin::Reflect(engine::TypeInfo<SocialLogin>& type) { type.Base<orvix::BootStep>(); }

void SocialLogin::OnStep() {
  if (UserProperty::IsFirstChangeName().AsInt() != 0) {
    Complete();
    return;
  }
  TakeAccountName(engine::Handle<SocialLogin>(*this));
}

engine::Task<> SocialLogin::TakeAccountName(engine::Handle<SocialLogin> step) {
  try {
    services::GameServicesUser user = co_await orvix::Authenticate::LoadSocialUser();
    UserProperty::SetName(user.userName);
    UserProfileHandler::RandomAvatar();
    co_await LeaderboardHandler::SubmitPlayerData();
    UserProperty::SetIsFirstChangeName(1);
  } catch (const std::exception& error) {
    // A warning only: the platform declines every player who is not signed in to it, and the boot goes on.
    engine::LogWarning("The account name was not taken: {}", error.what());
  }
  if (SocialLogin* alive = step.Get()) alive->Complete();
}

}  // namespace game
