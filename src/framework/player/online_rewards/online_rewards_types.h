#pragma once

namespace orvix {

void RegisterOnlineRewardsTypes();

}  // namespace orvix
