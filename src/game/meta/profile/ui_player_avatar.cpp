/*
 * Listens to the player's data under the avatar property's key while the component is enabled and,
 * when called, looks the sprite up through UserProfileHandler instead of reading the data passed
 * in.
 */
#include "game/meta/profile/ui_player_avatar.h"

#include <string>

#include "framework/player/profile/user_data.h"
#include "game/meta/profile/user_profile_handler.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

std::string AvatarScope() { return std::to_string(UserProperty::kplayerAvatarId); }

}  // namespace

void UIPlayerAvatar::Reflect(engine::TypeInfo<UIPlayerAvatar>& type) {
  type.Base<engine::Component>().Field("avatar", &UIPlayerAvatar::avatar);
}

void UIPlayerAvatar::OnEnable() {
  if (auto profile = orvix::UserData::Ins()) {
    profile->Subscribe(AvatarScope(), Handler::Bind(*this, &UIPlayerAvatar::OnAvatarChanged), true);
  }
}

void UIPlayerAvatar::OnDisable() {
  if (auto profile = orvix::UserData::Ins()) {
    // The scope and binding repeat those of OnEnable, so that they name the same subscription.
    profile->Unsubscribe(AvatarScope(), Handler::Bind(*this, &UIPlayerAvatar::OnAvatarChanged));
  }
}

void UIPlayerAvatar::OnAvatarChanged(orvix::BaseUserData&) {
  if (!avatar) return;
  // An id that matches no configured avatar leaves the current picture in place.
  if (auto sprite = UserProfileHandler::GetPlayerAvatar()) avatar->SetSprite(sprite->name);
}

}  // namespace game
