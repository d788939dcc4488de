/*
 * Writes the player's profile id into a label on each notification of the profile scope, from
 * enable to disable.
 */
#include "framework/ui/widgets/ui_profile_id.h"

#include <memory>

#include "framework/player/profile/user_data.h"

namespace orvix {

void UIProfileID::Reflect(engine::TypeInfo<UIProfileID>& type) {
  type.Base<engine::Component>().Field("profileId", &UIProfileID::profileId);
}

// Subscribing and unsubscribing each build the handler anew, so removal relies on the same object
// and method being bound both times.
BaseUserData::Handler UIProfileID::Handler() {
  return BaseUserData::Handler::Bind(*this, &UIProfileID::OnProfileChanged);
}

void UIProfileID::OnEnable() {
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Subscribe(UserData::kProfile, Handler(), true);
}

void UIProfileID::OnDisable() {
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Unsubscribe(UserData::kProfile, Handler());
}

void UIProfileID::OnProfileChanged(BaseUserData&) {
  if (profileId) profileId->SetText(UserData::ProfileId());
}

}  // namespace orvix
