/*
 * Reads the no-ads stat and ties handlers to its changes on the player's profile.
 */
#include "game/ads/vip_state.h"

#include "framework/player/profile/user_data.h"
#include "game/state/user_property.h"

namespace game::vip {

std::string Scope() { return std::to_string(UserProperty::kVip); }

// Exactly 1 counts; 0 or 2 both read as not bought.
bool IsVip() { return UserProperty::Vip().AsInt() == 1; }

void Follow(const orvix::BaseUserData::Handler& handler) {
  if (auto profile = orvix::UserData::Ins()) profile->Subscribe(Scope(), handler, true);
}

void Unfollow(const orvix::BaseUserData::Handler& handler) {
  // Uses the same scope as Follow.
  if (auto profile = orvix::UserData::Ins()) profile->Unsubscribe(Scope(), handler);
}

}  // namespace game::vip
