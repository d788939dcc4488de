#include "game/meta/profile/profile_types.h"

#include "engine/core/reflection.h"
#include "game/meta/profile/user_profile_handler.h"

namespace game {

void RegisterProfileTypes() { engine::types::Register<UserProfileHandler>("UserProfileHandler"); }

}  // namespace game
