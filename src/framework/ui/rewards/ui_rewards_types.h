#pragma once

namespace orvix {

// Reward nodes and achievement widgets.
void RegisterUIRewardsTypes();

}  // namespace orvix
