#pragma once

#include <string>

#include "framework/data/save/base_user_data.h"

namespace game::vip {

// The scope under which the profile tells changes of the no-ads stat.
std::string Scope();
// The player bought ad removal.
bool IsVip();
// Follows the no-ads stat with a first call at once; nothing without a profile.
void Follow(const orvix::BaseUserData::Handler& handler);
void Unfollow(const orvix::BaseUserData::Handler& handler);

}  // namespace game::vip
