#include "framework/player/social/social_types.h"

#include "engine/core/reflection.h"
#include "framework/player/social/user_social_data.h"

namespace orvix {

void RegisterPlayerSocialTypes() { engine::types::Register<UserSocialData>("UserSocialData"); }

}  // namespace orvix
