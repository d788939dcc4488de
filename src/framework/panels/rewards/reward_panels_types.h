#pragma once

namespace orvix {

// Reward cells and lists, the granted-reward list and the in-game currency shop.
void RegisterRewardPanelsTypes();

}  // namespace orvix
