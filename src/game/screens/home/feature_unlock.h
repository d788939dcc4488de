#pragma once

#include <cstdint>

namespace game {

// The features whose home buttons wait for the player's progress.
enum class FeatureUnlock : std::int32_t { None = 0, DailyPuzzle = 1, LuckyBox = 2, FreeAdsReward = 3, CarRace = 4 };

}  // namespace game
