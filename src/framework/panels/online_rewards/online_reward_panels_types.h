#pragma once

namespace orvix {

void RegisterOnlineRewardPanelsTypes();

}  // namespace orvix
