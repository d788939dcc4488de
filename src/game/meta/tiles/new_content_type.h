#pragma once

#include <cstdint>

namespace game {

// Which view the new-tiles popup opens with: the bar toward the next tile set, or the set's tiles to claim.
enum class NewContentType : std::int32_t { NewTilesProgress = 0, NewTilesClaim = 1 };

}  // namespace game
