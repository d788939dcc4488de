#pragma once

#include <functional>

#include "framework/data/values/stat_value.h"

namespace orvix {

// How definitions read the player's current value of a user stat. The player profile installs it; until then, and
// for an id the profile does not know, every stat reads as the int 0.
using UserStatSource = std::function<StatValue(int statId)>;
void SetUserStatSource(UserStatSource source);
StatValue UserStat(int statId);

}  // namespace orvix
