/*
 * Registers the profile components with the engine, each under a string equal to its class name.
 * The avatar grid and its elements are entered separately, since AvatarHandler instantiates a
 * template and looks up UIAvatarElement on it as a component of its own.
 */
#include "game/meta/profile/profile_types.h"

#include "engine/core/reflection.h"
#include "game/meta/profile/avatar_handler.h"
#include "game/meta/profile/profile_popup.h"
#include "game/meta/profile/social_login.h"
#include "game/meta/profile/ui_player_avatar.h"
#include "game/meta/profile/ui_rename_button.h"
#include "game/meta/profile/user_profile_handler.h"

namespace game {

void RegisterProfileTypes() {
  engine::types::Register<UserProfileHandler>("UserProfileHandler");
  engine::types::Register<AvatarHandler>("AvatarHandler");
  engine::types::Register<UIAvatarElement>("UIAvatarElement");
  engine::types::Register<UIRenameButton>("UIRenameButton");
  engine::types::Register<ProfilePopup>("ProfilePopup");
  engine::types::Register<SocialLogin>("SocialLogin");
  engine::types::Register<UIPlayerAvatar>("UIPlayerAvatar");
}

}  // namespace game
