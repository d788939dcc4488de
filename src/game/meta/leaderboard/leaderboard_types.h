#pragma once

namespace game {

// The weekly boards, the gems tiers and the points chest.
void RegisterLeaderboardTypes();

}  // namespace game
